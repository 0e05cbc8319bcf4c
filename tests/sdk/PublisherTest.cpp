#include <gmock/gmock.h>

#include "framework/input/IInputService.h"
#include "framework/velora/IVeloraService.h"
#include "model/logger/ILoggerService.h"
#include "sdk/publisher/SdkLog.h"
#include "support/ConsoleCapture.h"
#include "support/Game.h"

namespace Borea {
namespace {

using testing::AllOf, testing::EndsWith, testing::HasSubstr, testing::IsEmpty, testing::Not, testing::SizeIs;

struct Publisher : testing::Test {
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
    game.WaitUntil([&] { return watched.IsCompleted(); }, 4);
    EXPECT_TRUE(watched.Result());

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
    ASSERT_TRUE(backed.IsCompleted());
    EXPECT_FALSE(backed.Result());
    EXPECT_FALSE(game.IsVisible("CloseAdvert"));
    game.Resolve<IInputService>().Enabled(true);
}

TEST_F(Publisher, ARefusedAdvertEndsAtOnce) {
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

    game.Kill();
    game.Start();
    EXPECT_FALSE(Velora().InterstitialAvailable("place"));
    EXPECT_TRUE(Velora().RewardedAvailable("place"));
}

TEST_F(Publisher, ReportsAreLoggedUntilConsentIsRevoked) {
    Velora().TrackEvent("upgrade", 2, "bow", "first");
    game.Resolve<ILoggerService>().Warning("thin ice");
    Velora().RevokeGdprConsent();
    game.Restart();
    Velora().TrackEvent("secret");

    EXPECT_FALSE(Velora().GetGdprStatus());
    EXPECT_THAT(Log(), AllOf(HasSubstr(R"(SetCrashReportParam ["env","master"])"),
                             HasSubstr(R"(TrackEvent ["upgrade",2,"bow","first"])"), HasSubstr("CrashMessage thin ice"),
                             Not(HasSubstr("secret"))));
}

TEST(SdkLog, KeepsOnlyTheNewestLinesAndSurvivesAnUnwritablePlace) {
    const TemporaryFolder folder;
    SdkLog log{folder / "events.log", 1000};
    for (int line = 0; line < 500; ++line) log.Write("line " + std::to_string(line));
    EXPECT_THAT(Files::Read(folder / "events.log"), EndsWith("line 499\n"));
    std::uintmax_t bytes = 0;
    for (const auto& file : std::filesystem::directory_iterator(folder.Path())) bytes += file.file_size();
    EXPECT_LE(bytes, 2000u);

    const ConsoleCapture console;
    SdkLog blocked{folder / "events.log/below.log", 1000};
    blocked.Write("one");
    blocked.Write("two");
    EXPECT_THAT(console.Warnings, SizeIs(1));
}

}  // namespace
}  // namespace Borea
