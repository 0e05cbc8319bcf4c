#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <source_location>
#include <string>
#include <vector>

#include "app/StartGame.h"
#include "base/Clock.h"
#include "engine/platform/Bitmap.h"
#include "engine/platform/IFileSystem.h"
#include "engine/platform/PlatformFacts.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Application.h"
#include "engine/scene/Assets.h"
#include "framework/injection/UnsafeContextContainer.h"
#include "model/user/Properties.h"
#include "model/world/World.h"
#include "support/FakeDevices.h"
#include "support/InterfaceDriver.h"
#include "support/TemporaryFolder.h"
#include "world/store/IStore.h"

namespace Engine {
class OffscreenSurface;
}

namespace Borea {

class CharacterBehaviour;
class CoreBehaviour;

struct GameOptions {
    /// The same seed and input give the same game.
    std::uint64_t Seed = 1;
    Engine::PixelSize Size = Engine::Screen::DefaultSize;
    /// The driver fills in the version and the folders.
    Engine::PlatformFacts Facts;
    LaunchOptions Launch;
    /// Files that are added to the assets or replace some, such as "templates/Scenes/Core.json".
    Engine::MemoryAssets::Contents Assets;
    /// Whether starting waits until the game can be played.
    bool WaitsForLoading = true;
    /// Whether the game's own quest line runs. Without it no quest is active, so every quest counts as done and nothing
    /// takes the camera. Quests that a test puts into the configuration itself always run.
    bool QuestLine = false;
    /// Whether a new player is shown the comic and the intro. Otherwise they count as seen.
    bool ShowsOpening = false;
    /// As `ExpectError`, for errors of the first start.
    std::vector<std::string> ExpectedErrors;
    /// The files that the save is kept in; the machine's own by default.
    std::shared_ptr<Engine::IFileSystem> Files;
    /// Runs at every start, when the platform is there and the game is not: for preparing saves and replacing devices.
    std::function<void(Engine::Application&)> BeforeStart;
    /// Runs after each frame's step while the game runs: for drawing the frame, as a window's loop does.
    std::function<void(Engine::Application&)> AfterStep;
};

/// A change for `Game::RestartWith`: every building of Home built, and the bonfire burning at its first level.
void BuildEverything(World::Builder& world);

/// A building standing at that level: the bonfire burning, any other idle.
Shared<Building> Standing(const std::string& id, BuildingType type, int level = 1);
/// A change for `Game::RestartWith`: the buildings standing, their plots' sinks used up.
void Stand(World::Builder& world, std::initializer_list<Shared<Building>> buildings);

struct WalkOptions {
    /// The walk ends this many metres from the target, or against it when it is solid.
    float Within = 0.15f;
    /// Ends the walk early.
    std::function<bool()> Until;
    /// Seconds, after which the walk throws.
    double Limit = 60;
};

/// How patiently `Game::Talk` follows a settler who is still on the way.
struct TalkOptions {
    /// Metres from the settler at which the walk stops to look for the talk button.
    float Within = 1.2f;
    /// Walks tried, with a pause after each, before the button must show.
    int Tries = 10;
    double Pause = 0.5;
};

/// The real game without a window, on a virtual clock and a temporary data folder.
/// A logged error fails the test unless it was expected.
class Game final : public InterfaceDriver {
public:
    static constexpr double FrameSeconds = 1.0 / 60;

    explicit Game(GameOptions options = {});
    Game(const Game&) = delete;
    ~Game() override;

    /// Runs frames. A game that asks to quit is quit, as the window's host would, and time passes without it.
    void Step(int frames = 1) override;
    void Wait(double seconds);
    /// Throws, which ends the test, when the condition does not come true in that many seconds of play. Frames run
    /// faster than time passes, while what the game does on its other threads (a download, an unpack) takes the
    /// time it takes on a busy machine: the wait gives that work as many seconds of its own, up to twenty, before it
    /// throws.
    void WaitUntil(const std::function<bool()>& condition, double limit = 60,
                   std::source_location where = std::source_location::current());

    /// Waits until the loading screen has gone, or has given up with its alert.
    void WaitUntilLoaded();

    /// Taps the cross of the advert that is playing, which forfeits its reward.
    void CloseAdvert();

    /// The player turns to something else for that long. If the game is running, it is paused meanwhile.
    void LeaveFor(Base::TimeSpan time);

    bool IsRunning() const { return _app != nullptr; }
    void Start();
    /// Ends the game as closing its window does.
    void Quit();
    /// Ends the game without a word, so that it saves nothing.
    void Kill();
    /// Quits if it is running, and starts again on the same data.
    void Restart();

    /// Starts again from a prepared save: the present world and user properties with these changes.
    void RestartWith(const std::function<void(World::Builder&)>& changeWorld,
                     const std::function<void(Properties::Builder&)>& changeProperties = {});

    /// Starts again with that quest just opened. What the quests before it would have unlocked is up to the change.
    void RestartAtQuest(const std::string& questId, const std::function<void(World::Builder&)>& changeWorld = {});

    /// The store of the world being played, and that world.
    IStore<World>& Store() const;
    Shared<World> State() const { return Store().State(); }
    /// Whether a world of that type is being played; between scenes none is.
    bool IsPlaying(WorldType type) const;
    /// How much of it the player has, as currency or carried.
    int Held(CollectableType type) const;

    /// The character's object.
    Engine::Ref<Engine::SceneObject> Player() const;
    /// The nearest active world object with that id, or else with that path. Unset when there is none.
    Engine::Ref<Engine::SceneObject> FindInWorld(std::string_view idOrPath) const;
    /// Steers the joystick along the navigation mesh, and lets go on arrival. It waits while the joystick is covered.
    void WalkTo(Base::Vector3 point, const WalkOptions& options = {});
    void WalkTo(std::string_view idOrPath, const WalkOptions& options = {});
    /// Walks up to the settler, following it while it walks, taps its talk button and reads the dialog to its end.
    void Talk(const std::string& id, const TalkOptions& options = {});
    /// Ropes a frozen settler, drags it to the fire and waits until it has thawed and left by the escape.
    void RescueAt(const std::string& id, Base::Vector3 fire);

    Engine::Bitmap Screenshot();

    /// One error containing the text must be logged before the test ends; any number may be.
    void ExpectError(std::string text) { _expectedErrors.push_back({std::move(text)}); }
    /// Errors containing the text may be logged, any number of them or none.
    void AllowError(std::string text) { _expectedErrors.push_back({.Text = std::move(text), .IsRequired = false}); }
    /// Of all starts so far.
    const std::vector<std::string>& Warnings() const { return _warnings; }

    /// One of the running game's services.
    template <class Service>
    Service& Resolve() const {
        return App().Instance<Tarnis::UnsafeContextContainer>().Container().Resolve<Service>();
    }

    Engine::Application& App() const;
    Engine::FakeDevices& Devices() const { return *_devices; }
    Base::ManualClock& Clock() const { return *_clock; }
    const std::filesystem::path& DataFolder() const { return _dataFolder.Path(); }

private:
    struct ExpectedError {
        std::string Text;
        bool IsRequired = true;
        bool WasLogged = false;
    };

    /// Ends a new player's quest line while the core scene is loading its world.
    void SkipQuestLine();
    void ProvidePlatform();
    /// Marks the comic as seen while the core scene is loading its world.
    void SkipOpening();
    void OnLogged(Base::Severity severity, std::string_view line);

    GameOptions _options;
    Base::TemporaryFolder _dataFolder;
    std::shared_ptr<Base::ManualClock> _clock = std::make_shared<Base::ManualClock>();
    std::shared_ptr<Engine::FakeDevices> _devices = std::make_shared<Engine::FakeDevices>();
    std::shared_ptr<Engine::OffscreenSurface> _surface;
    std::vector<ExpectedError> _expectedErrors;
    std::vector<std::string> _warnings;
    bool _hasQuestLineToSkip = false;
    std::uint64_t _starts = 0;
    bool _hasOpeningToSkip = false;
    std::unique_ptr<Engine::Application> _app;
    /// The core and the character that the last search found: searching the whole scene every frame would take
    /// most of a long test's time.
    mutable Engine::Ref<CoreBehaviour> _core;
    mutable Engine::Ref<CharacterBehaviour> _character;
};

}  // namespace Borea
