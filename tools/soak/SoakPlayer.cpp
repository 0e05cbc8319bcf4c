// The soak's player: the quest line's bot plays the game in a window, from a save, for as long as the soak asks; or
// the game, started from a save, says where the buttons of its HUD and of the screens that they open lie, for the
// soak's random taps to aim at.
//
//   borea-soak-player line SAVE MINUTES SEED     plays the line in a window on $DISPLAY, the size of the save's screen
//                                                 given by BOREA_SOAK_SIZE (WxH, default 540x960), in the system's
//                                                 language of $LANGUAGE where the save names none (a new game)
//   borea-soak-player targets SAVE               prints one line a target: "screen name x y", x and y from the top left
//
// The line's play ends cleanly at its time, or at SIGTERM or SIGINT, saving as a quit does, and leaves its save in SAVE
// in place of the one it began from; it exits 1 when the game logged an error, the bot was held up or a restart lost
// the quest, and says why on stderr.

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <iostream>

#include "engine/platform/DiskFileSystem.h"
#include "engine/platform/Window.h"
#include "engine/render/FrameRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Session.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/input/HitTest.h"
#include "engine/ui/input/InputRouter.h"
#include "engine/ui/input/PointerTarget.h"
#include "framework/overlays/IUiService.h"
#include "framework/save/SavedGame.h"
#include "play/bot/QuestBot.h"
#include "play/bot/RandomPlayer.h"
#include "play/bot/WholeGame.h"

namespace Borea {
namespace {

using namespace Engine;
using Clock = std::chrono::steady_clock;

volatile std::sig_atomic_t stopAsked = 0;

/// Thrown from a frame's end when the play's time is up; no `std::exception`, so that nothing in the bot takes it for
/// a walk that went wrong.
struct TimeUp {};

/// "de" of "de_DE.UTF-8", as the desktop reads it; English where none is given.
std::string LanguageFromEnvironment() {
    const char* text = std::getenv("LANGUAGE");
    const std::string_view locale = text ? text : "";
    const std::string_view code = locale.substr(0, locale.find_first_of("_.@:"));
    return code.size() == 2 ? std::string(code) : "en";
}

PixelSize SizeFromEnvironment() {
    PixelSize size = Screen::DefaultSize;
    if (const char* text = std::getenv("BOREA_SOAK_SIZE")) {
        if (std::sscanf(text, "%dx%d", &size.Width, &size.Height) != 2) throw Error("BOREA_SOAK_SIZE is not WxH");
    }
    return size;
}

/// The save's files copied into the game's data folder at its first start, and read again as a start does.
std::function<void(Application&)> StartFrom(std::filesystem::path save, std::shared_ptr<bool> copied) {
    return [save = std::move(save), copied](Application& app) {
        if (*copied) return;
        *copied = true;
        const PlatformFacts facts = app.Instance<PlatformFacts>();
        for (const auto& entry : std::filesystem::directory_iterator(save)) {
            std::filesystem::copy(
                entry.path(), facts.DataFolder / entry.path().filename(),
                std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        }
        Session::Begin(facts, std::make_shared<DiskFileSystem>(), SavedGame::CheckPreferences);
    };
}

/// The save that the play left takes the place of the one it began from, for the soak to start the game on it as a
/// player would.
void KeepSave(const std::filesystem::path& played, const std::filesystem::path& save) {
    for (const auto& entry : std::filesystem::directory_iterator(save)) std::filesystem::remove_all(entry.path());
    for (const auto& entry : std::filesystem::directory_iterator(played)) {
        if (entry.path().filename() == "cache") continue;
        std::filesystem::copy(entry.path(), save / entry.path().filename(), std::filesystem::copy_options::recursive);
    }
}

/// The desktop's loop, frame by frame: the last frame is shown once the next has been worked out, just before it is
/// drawn, so that the device's threads and the window's swap meet as they do for a player.
class WindowLoop {
public:
    WindowLoop(PixelSize size, Clock::time_point end) : _size(size), _end(end) {}

    /// A window for each start: the application owns its surface, which outlives the device's objects.
    void Open(Application& app) {
        _window = std::make_shared<Window>("Borea soak", _size);
        _unshown = false;
        app.Provide<Surface>(_window);
    }

    void Frame(Application& app) {
        ++Frames;
        app.Instance<FrameRenderer>().Draw([this] {
            if (std::exchange(_unshown, false)) _window->Present();
        });
        _unshown = true;
        if (stopAsked || Clock::now() >= _end) throw TimeUp{};
    }

    long Frames = 0;

private:
    PixelSize _size;
    Clock::time_point _end;
    std::shared_ptr<Window> _window;
    bool _unshown = false;
};

std::string Now() {
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    return Format("{0:D2}:{1:D2}:{2:D2}", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
}

int PlayLine(const std::filesystem::path& save, double minutes, std::uint64_t seed) {
    const auto end =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(minutes * 60));
    auto loop = std::make_shared<WindowLoop>(SizeFromEnvironment(), end);
    const auto copied = std::make_shared<bool>(false);
    const auto startFrom = StartFrom(save, copied);
    Engine::PlatformFacts facts;
    facts.SystemLanguage = LanguageFromEnvironment();
    Game game{{.Seed = seed,
               .Size = SizeFromEnvironment(),
               .Facts = facts,
               .QuestLine = true,
               .BeforeStart =
                   [=](Application& app) {
                       startFrom(app);
                       loop->Open(app);
                   },
               .AfterStep = [loop](Application& app) { loop->Frame(app); }}};
    QuestBot bot{game};
    RandomSource random{seed};
    std::string fault;
    int quests = 0, restarts = 0;
    try {
        bot.OnStarted();
        bot.Settle();
        int nextRestart = 3 + static_cast<int>(random.NextBits() % 5);
        while (!testing::Test::HasFailure()) {
            if (bot.HasEnded()) {
                // The line is over: play on as the player there does, coming back to the town after a while.
                std::cerr << Now() << " the line has ended; walking about\n";
                game.LeaveFor(TimeSpan::FromMinutes(30));
                game.Wait(5);
                continue;
            }
            const std::string id = bot.ActiveQuestId();
            std::cerr << Now() << " playing " << id << "\n";
            const std::string played = bot.PlayQuest();
            std::cerr << Now() << " played " << played << " at frame " << loop->Frames << "\n";
            ++quests;
            if (quests >= nextRestart && !bot.HasEnded()) {
                const std::string before = bot.ActiveQuestId();
                std::cerr << Now() << " quits and starts again at " << before << "\n";
                game.Restart();
                ++restarts;
                bot.OnStarted();
                bot.Settle();
                if (bot.ActiveQuestId() != before) {
                    fault = Format("the restart at {0} came back at \"{1}\"", before, bot.ActiveQuestId());
                    break;
                }
                nextRestart = quests + 3 + static_cast<int>(random.NextBits() % 5);
            }
        }
    } catch (const TimeUp&) {
    } catch (const std::exception& error) {
        fault = Format("the bot was held up: {0}", error.what());
    }
    if (fault.empty() && testing::Test::HasFailure()) fault = "the game failed, as said above";
    const std::string quest = game.IsRunning() ? bot.ActiveQuestId() : "";
    // The time's end is a quit, which saves.
    try {
        if (game.IsRunning()) game.Quit();
    } catch (const std::exception& error) {
        if (fault.empty()) fault = Format("the quit failed: {0}", error.what());
    }
    try {
        KeepSave(game.DataFolder(), save);
    } catch (const std::exception& error) {
        if (fault.empty()) fault = Format("the save was not kept: {0}", error.what());
    }
    std::cerr << Format("{0} {1} quests played, {2} restarts, {3} frames drawn; at \"{4}\"\n", Now(), quests, restarts,
                        loop->Frames, quest);
    if (!fault.empty()) {
        std::cerr << "FAULT: " << fault << "\n";
        return 1;
    }
    return 0;
}

std::size_t OverlayCount(const Game& game) {
    return game.Resolve<IUiService>().Overlays().size();
}

/// Taps each control of the HUD once, from the same start, and lists what the screen that it opens offers.
int PrintTargets(const std::filesystem::path& save) {
    const PixelSize size = SizeFromEnvironment();
    const auto copied = std::make_shared<bool>(false);
    Game game{{.Size = size, .QuestLine = true, .BeforeStart = StartFrom(save, copied)}};
    game.AllowError("");
    QuestBot bot{game};
    bot.OnStarted();
    bot.Settle();
    const auto print = [&](const std::string& screen, const std::vector<TapTarget>& targets) {
        for (const TapTarget& target : targets) {
            std::cout << screen << " " << target.Name << " " << RoundToInt(target.Pixel.X) << " "
                      << RoundToInt(static_cast<float>(size.Height) - target.Pixel.Y) << "\n";
        }
    };
    const std::vector<TapTarget> hud = TappableTargets();
    print("hud", hud);
    for (const TapTarget& button : hud) {
        // The joystick's pad and the world's own buttons lead nowhere of their own.
        try {
            // The quest's card moves the camera to its goal, and the HUD takes no taps meanwhile.
            bot.Settle();
            game.WaitUntil([] { return InputRouter::Current().Enabled(); }, 30);
            game.Wait(1);
            game.TapAt(button.Pixel);
            game.Wait(1.5);
            std::cerr << button.Name << ": " << OverlayCount(game) << " screens open\n";
            if (OverlayCount(game) > 0) {
                print(button.Name, TappableTargets());
                for (int presses = 0; presses < 5 && OverlayCount(game) > 0; ++presses) {
                    game.PressKey(Key::Escape);
                    game.Wait(1);
                }
            }
            if (OverlayCount(game) > 0 || !game.IsPlaying(WorldType::Default)) {
                // A screen that Escape does not leave, or a journey: the rest is looked at from the save again.
                game.Restart();
                bot.OnStarted();
                bot.Settle();
            }
        } catch (const std::exception& error) {
            std::cerr << button.Name << ": " << error.what() << "\n";
            game.Restart();
            bot.OnStarted();
            bot.Settle();
        }
    }
    return 0;
}

}  // namespace
}  // namespace Borea

int main(int argc, char** argv) {
    std::signal(SIGTERM, [](int) { Borea::stopAsked = 1; });
    std::signal(SIGINT, [](int) { Borea::stopAsked = 1; });
    const std::vector<std::string> args(argv + 1, argv + argc);
    try {
        if (args.size() == 4 && args[0] == "line") {
            return Borea::PlayLine(args[1], std::stod(args[2]), std::stoull(args[3]));
        }
        if (args.size() == 2 && args[0] == "targets") return Borea::PrintTargets(args[1]);
    } catch (const std::exception& error) {
        std::cerr << "borea-soak-player: " << error.what() << "\n";
        return 1;
    }
    std::cerr << "Usage: borea-soak-player line SAVE MINUTES SEED | targets SAVE\n";
    return 2;
}
