/*
 * Checks the skip buttons of a build that is under way: what they cost, what a tap does with
 * enough and with too little Hard, and when they are not offered. The tests with a price set the
 * balance first, then stand at the site with a known time left, since the price follows from that
 * time.
 */
#include "buildings/Plots.h"

namespace Borea {
namespace {

using enum CollectableType;

/// A build of 120 s, and skip buttons that cost 0.1 Hard a second.
const std::string_view Priced = R"({
    "buildings": {"values": [{"id": "shed", "buildingType": "sawmill", "constructionType": "factory",
                              "foundationWithoutSink": true, "buildTimeSeconds": 120}]},
    "params": {"default": {"PurchaseResourcesWithPopup": false, "HardPerSecondSkip": 0.1, "AdsEnableSkipSeconds": 10}}})";

/// Walks up to the building site, then lets the build have run for so long.
void StandAtBuildWithLeft(Game& game, double secondsLeft) {
    game.Store().Dispatch(ActivityStarted{ActivityType::Build, "shed"});
    game.WalkTo(Vector3{0, 0, 3});
    // Set after the walk, so that the time spent walking does not count. With 90.2 s left, the
    // start lies 29.8 s back, and 120 - 29.8 = 90.2.
    const DateTime startedAt = DateTime::Now().AddSeconds(secondsLeft - 120);
    game.Store().Dispatch(ActivityUpdated{Share(Activity{ActivityType::Build, "shed", startedAt})});
}

TEST(SkipTime, HardCurrencyFinishesTheBuildAtItsPrice) {
    Game game{ShedYard("{}", Priced)};
    // Gives only the difference, so exactly 10 is held whatever the game starts with.
    Give(game, Hard, 10 - game.Held(Hard));
    // The extra 0.2 s leaves room for a few frames: until it has run out, the price is above 9 and
    // still rounds up to 10.
    StandAtBuildWithLeft(game, 90.2);
    EXPECT_EQ(game.TextOf("BuildTimer/Hard/Pay"), "10") << "ceil(90.2 x 0.1)";
    KeepShot(game, "skip-panel.png");
    game.Tap("BuildTimer/Hard/Pay");
    game.Step();
    EXPECT_EQ(game.Held(Hard), 0);
    EXPECT_TRUE(game.State()->Activities.empty());
    EXPECT_EQ(ShedRecord(game)->State, BuildingState::Idle);
}

TEST(SkipTime, TooLittleHardCurrencyPaysAndSkipsNothing) {
    Game game{ShedYard("{}", Priced)};
    // One short of the price of 10.
    Give(game, Hard, 9 - game.Held(Hard));
    StandAtBuildWithLeft(game, 90.2);
    const Shared<Activity> running = game.State()->Activities[0];
    game.Tap("BuildTimer/Hard/Pay");
    game.Wait(1);
    EXPECT_EQ(game.Held(Hard), 9);
    EXPECT_EQ(game.State()->Activities[0], running);

    game.Restart();
    EXPECT_EQ(game.Held(Hard), 9);
    ASSERT_EQ(game.State()->Activities.Count(), 1);
    // The start time is compared here, not the pointer, because the restart has loaded a new
    // record.
    EXPECT_EQ(game.State()->Activities[0]->StartedAt, running->StartedAt);
    EXPECT_EQ(ShedRecord(game)->State, BuildingState::Locked);
}

TEST(SkipTime, AShortBuildOffersNoSkip) {
    Game game{ShedYard(
        "{}", R"({"params": {"default": {"PurchaseResourcesWithPopup": false, "AdsEnableSkipSeconds": 60}}})")};
    game.Store().Dispatch(ActivityStarted{ActivityType::Build, "shed"});
    game.WalkTo(Vector3{0, 0, 3});
    game.Wait(1);
    // Checked first, so that the missing buttons cannot be put down to a hidden timer.
    EXPECT_TRUE(game.IsVisible("BuildTimer/Panel"));
    EXPECT_FALSE(game.IsVisible("BuildTimer/Hard"));
    EXPECT_FALSE(game.IsVisible("BuildTimer/Advert"));
}

}  // namespace
}  // namespace Borea
