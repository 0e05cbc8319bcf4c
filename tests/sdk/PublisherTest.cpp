/*
 * Plays simulated adverts and tracked events through a whole running game, then tries the log
 * writer alone in temporary folders. The fixture's cases advance the game by hand: showing an
 * advert returns a task that stays pending while the game steps, and a rewarded one's result says
 * whether the reward is due. What was reported is read back from the log file in the game's data
 * folder. The SdkLog cases need no game, only a path and a size limit in bytes.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <functional>
#include <sstream>

#include "framework/input/IInputService.h"
#include "framework/velora/IVeloraService.h"
#include "model/logger/ILoggerService.h"
#include "sdk/publisher/SdkLog.h"
#include "support/ConsoleCapture.h"
#include "support/Game.h"
#include "support/WithoutWaiting.h"

namespace Borea {
namespace {

namespace fs = std::filesystem;
using testing::AllOf, testing::Contains, testing::ElementsAre, testing::EndsWith, testing::HasSubstr, testing::IsEmpty,
    testing::Not, testing::SizeIs;

struct Publisher : testing::Test {
    // Looked up anew at each call, so a case can kill or restart the game between two calls
    // without keeping a reference from before.
    IVeloraService& Velora() const { return game.Resolve<IVeloraService>(); }
    std::string Log() const { return Files::Read(game.DataFolder() / "publisher/events.log"); }

    Game game;
};

TEST_F(Publisher, AnAdvertStopsGameTimeAndRewardsOnlyWhoWatchesItOut) {
    const double before = GameTime().Now;
    const Task<bool> watched = Velora().ShowRewardedAsync("place");
    game.Wait(2);
    EXPECT_EQ(game.TextOf("AdvertCard/Title"), "Simulated advert");
    EXPECT_EQ(GameTime().Now, before);
    // Game time has just been shown to stand still, so the advert has to run out on some other
    // clock.
    game.WaitUntil([&] { return watched.IsCompleted(); }, 4);
    EXPECT_TRUE(watched.Result());

    // The game's input stays off until the end of the case, so both ways of closing an advert
    // early are tried without it.
    game.Resolve<IInputService>().Enabled(false);
    const Task<bool> skipped = Velora().ShowRewardedAsync("place");
    game.Step(2);
    game.TapAt({5, 5});
    EXPECT_FALSE(skipped.IsCompleted());
    game.CloseAdvert();
    EXPECT_FALSE(skipped.Result());
    EXPECT_EQ(GameTime().Scale, 1);

    // The back key closes it as its close button does, also while the game's own input is off.
    const Task<bool> backed = Velora().ShowRewardedAsync("place");
    game.Step(2);
    game.PressKey(Engine::Key::Escape);
    game.Step(1);
    // ASSERT ends the case here if the advert is still up, so Result is read only from a finished
    // task.
    ASSERT_TRUE(backed.IsCompleted());
    EXPECT_FALSE(backed.Result());
    EXPECT_FALSE(game.IsVisible("CloseAdvert"));
    game.Resolve<IInputService>().Enabled(true);
}

TEST_F(Publisher, ARefusedAdvertEndsAtOnce) {
    // Left running on purpose: the two calls below are refused because of it, and the last check
    // shows that they did not end it.
    const Task<> playing = Velora().ShowInterstitialAsync("place");
    EXPECT_TRUE(Velora().ShowInterstitialAsync("place").IsCompleted());
    EXPECT_FALSE(Velora().ShowRewardedAsync("place").Result());
    EXPECT_FALSE(playing.IsCompleted());
}

TEST_F(Publisher, PremiumHidesTheBannerAndOutlivesAKill) {
    Velora().Banner(true);
    EXPECT_THAT(Game::FindAll("Banner/Strip"), SizeIs(1));
    Velora().EnablePremium();
    EXPECT_THAT(Game::FindAll("Banner/Strip"), IsEmpty());

    // No save is asked for between the purchase and the kill, so premium has to be stored without
    // one.
    game.Kill();
    game.Start();
    EXPECT_FALSE(Velora().InterstitialAvailable("place"));
    EXPECT_TRUE(Velora().RewardedAvailable("place"));
}

TEST_F(Publisher, ReportsAreLoggedUntilConsentIsRevoked) {
    Velora().TrackEvent("upgrade", 2, "bow", "first");
    game.Resolve<ILoggerService>().Warning("thin ice");
    Velora().RevokeGdprConsent();
    // The revocation has to last into the next run, where "secret" is tracked. Lines from before
    // it stay in the file.
    game.Restart();
    Velora().TrackEvent("secret");

    EXPECT_FALSE(Velora().GetGdprStatus());
    EXPECT_THAT(Log(), AllOf(HasSubstr(R"(SetCrashReportParam ["env","master"])"),
                             HasSubstr(R"(TrackEvent ["upgrade",2,"bow","first"])"),
                             HasSubstr(R"(CrashMessage ["thin ice"])"), Not(HasSubstr("secret"))));
}

TEST(SdkLog, KeepsOnlyTheNewestLinesAndSurvivesAnUnwritablePlace) {
    const TemporaryFolder folder;
    SdkLog log{folder / "events.log", 1000};
    // The texts alone come to 70 + 720 + 3600 = 4390 bytes, over four times the limit, so older
    // lines have to be dropped.
    for (int line = 0; line < 500; ++line) log.Write("line " + std::to_string(line));
    EXPECT_THAT(Files::Read(folder / "events.log"), EndsWith("line 499\n"));
    std::uintmax_t bytes = 0;
    for (const auto& file : std::filesystem::directory_iterator(folder.Path())) bytes += file.file_size();
    // Twice the limit of 1000, which leaves room for the current file and one older one.
    EXPECT_LE(bytes, 2000u);

    const ConsoleCapture console;
    // The parent of this path is a regular file, so nothing can be created below it. Two failed
    // writes give one warning.
    SdkLog blocked{folder / "events.log/below.log", 1000};
    blocked.Write("one");
    blocked.Write("two");
    EXPECT_THAT(console.Warnings, SizeIs(1));

    // Once the place can be written again, the next line goes there.
    fs::remove(folder / "events.log");
    fs::create_directory(folder / "events.log");
    blocked.Write("three");
    // Lines that failed are lost, not kept for later: "two" does not turn up with "three".
    EXPECT_THAT(Files::Read(folder / "events.log/below.log"), AllOf(EndsWith(" three\n"), Not(HasSubstr("two"))));
    EXPECT_THAT(console.Warnings, SizeIs(1));
}

// Whatever stands at the log's names, no line goes through it to a file of the player's, and nothing waits for a
// reader.
TEST(SdkLog, WritesOnlyItsOwnRegularFiles) {
    // Each plant puts something at the first path; only the link makes use of the second.
    const std::vector<std::pair<std::string, std::function<void(const fs::path&, const fs::path&)>>> plants{
        {"a link to a file of the player's",
         [](const fs::path& at, const fs::path& outside) { fs::create_symlink(outside, at); }},
        {"a pipe", [](const fs::path& at, const fs::path&) { ASSERT_EQ(mkfifo(at.c_str(), 0600), 0); }},
        {"a folder", [](const fs::path& at, const fs::path&) { fs::create_directory(at); }},
    };
    for (const auto& [what, plant] : plants) {
        SCOPED_TRACE(what);
        const TemporaryFolder folder, player;
        const fs::path outside = player / "notes.txt";
        Files::Write(outside, "the player's own\n");
        plant(folder / "events.log", outside);
        const ConsoleCapture console;
        SdkLog log{folder / "events.log", 1000};
        // Opening a pipe for writing normally blocks until a reader opens it, which would hang the
        // test.
        Base::WithoutWaitingAt(folder / "events.log", [&] {
            log.Write("SetCrashReportParam [\"userId\",\"from the save\"]");
            log.Write("two");
        });
        EXPECT_THAT(console.Warnings, ElementsAre(HasSubstr("running without a log")));
        EXPECT_EQ(Files::Read(outside), "the player's own\n");

        // The older file's name is taken over, never written through.
        fs::remove_all(folder / "events.log");
        fs::create_symlink(outside, folder / "events.1.log");
        // Twenty lines hold at least 70 + 80 = 150 bytes, so a limit of 100 makes the log rotate
        // onto the planted link.
        SdkLog rotating{folder / "events.log", 100};
        for (int line = 0; line < 20; ++line) rotating.Write("line " + std::to_string(line));
        EXPECT_EQ(Files::Read(outside), "the player's own\n");
        // symlink_status does not follow links; status would report the link to notes.txt as a
        // regular file too.
        EXPECT_EQ(fs::symlink_status(folder / "events.1.log").type(), fs::file_type::regular);
        fs::remove(folder / "events.1.log");
    }
}

// What an error says, which may quote the save, is quoted: it can neither split a line nor forge one.
TEST_F(Publisher, EveryCallIsOneLineWhateverItQuotes) {
    game.Resolve<ILoggerService>().Warning("thin ice\n2026-01-01T00:00:00Z TrackEvent [\"forged\"]");
    game.ExpectError("deep water");
    game.Resolve<ILoggerService>().Error(
        std::make_exception_ptr(IoError("deep water\n2026-01-01T00:00:00Z TrackEvent [\"forged\"]")));
    std::vector<std::string> lines;
    std::istringstream log(Log());
    for (std::string line; std::getline(log, line);) lines.push_back(line);
    // Matches only a forged line with bare quotes; inside a quoted message each of them has a
    // backslash before it.
    EXPECT_THAT(lines, Not(Contains(HasSubstr("Z TrackEvent [\"forged\"]"))));
    // In a raw string \n is a backslash and an n, so this finds the escaped break, not a real one.
    EXPECT_THAT(lines, Contains(HasSubstr(R"(CrashMessage ["thin ice\n2026)")));
    EXPECT_THAT(lines, Contains(AllOf(HasSubstr(R"(CrashException [")"), HasSubstr(R"(deep water\n2026)"))));
}

}  // namespace
}  // namespace Borea
