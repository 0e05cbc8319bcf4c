/*
 * Tests the train in two ways. The TrainRides tests run a whole game round its cycle: a filled
 * sink starts a ride, the ride's end rolls the train in, the goods go onto the piles, the ride
 * index goes up by one and a new sink appears. The TrainRules tests call the plain functions
 * behind that cycle with small configurations and records, without a game. The ride index picks
 * the configuration tier, so most expected numbers follow from it.
 */
#include "base/RecordJson.h"
#include "buildings/train/TrainAnimationBehaviour.h"
#include "buildings/train/TrainReceiveCollectablesBehaviour.h"
#include "buildings/train/TrainRules.h"
#include "framework/audio/IMultiChannelAudioService.h"
#include "model/params/ParamsWrapper.h"
#include "objects/Yard.h"

namespace Borea {
namespace {

using enum CollectableType;

constexpr const char* SinkId = "train-append-sink";

/// The station stands 10 m ahead of the player; its sink and piles are 4 to 6 m ahead.
const Yard Station{.Nodes = R"([{"name": "TrainRides", "template": "Buildings/TrainRides", "position": [0, 0, 10]}])",
                   .Fields = R"({"train": "TrainRides"})",
                   .Config = R"({"train": {"values": [
        {"iterationIndexRange": "0-1", "requiredCollectables": "wood:3", "receiveRangeCollectables": "plank:2,stone:3",
         "trainTimeSeconds": 600},
        {"iterationIndexRange": "2", "requiredCollectables": "stone:1", "receiveRangeCollectables": "plank:1",
         "trainTimeSeconds": 20}]}})"};

Shared<Source> Pile(const Game& game, int index) {
    return game.State()->FindSource(TrainReceiveCollectablesBehaviour::SourcePrefixId + std::to_string(index));
}

// A pile that is missing or has no value gives "none", while an empty pile with no kind yet gives
// "none:0".
std::string PileText(const Game& game, int index) {
    const Shared<Source> pile = Pile(game, index);
    return pile && pile->Value ? TextOf(List<Collectable>{pile->Value}) : "none";
}

Vector3 TrainPosition(const Game& game) {
    return game.FindInWorld("TrainRides/Train")->Position();
}

/// The world with a train on a ride that began that many seconds ago.
void RideStartedAgo(Game& game, double seconds, int rideIndex = 0) {
    // Starts the ride directly, without filling a sink. In the tier for rides 0 and 1, which lasts
    // 600 s, 590 leaves 10 s to go and 900 is 300 s overdue.
    game.RestartWith([&](World::Builder& world) {
        world.Train = Share(Train{.CurrentRideIndex = rideIndex,
                                  .TrainRide = Share(TrainRideItem{.CollectableToReceive = Goods("plank:2,stone:3"),
                                                                   .StartedAt = DateTime::Now().AddSeconds(-seconds),
                                                                   .Id = "MainTrainRideId"})});
    });
}

void WaitForArrival(Game& game, int rideIndex) {
    // The index goes up when the goods are brought in, so reaching it means more than the ride's
    // time having run out.
    game.WaitUntil([&] { return game.State()->Train->CurrentRideIndex == rideIndex; }, 30);
}

TEST(TrainRides, AFullSinkSendsTheTrainAwayAndASkipBringsItBackWithGoodsOnce) {
    Game game{Station};
    EXPECT_FALSE(game.State()->FindSink(SinkId));
    EXPECT_FALSE(game.FindInWorld("Piles/Pile1")) << "hidden until rides are unlocked";

    game.Store().Dispatch(TrainRidesUnlock{});
    ASSERT_TRUE(game.State()->FindSink(SinkId)) << "the first ride asks at once";
    EXPECT_TRUE(game.FindInWorld("Piles/Pile1"));
    // The whole of what the first tier asks, so one walk to the sink fills it and sends the train
    // off.
    Give(game, Wood, 3);
    game.WalkTo(SinkId);
    game.WaitUntil([&] { return game.State()->Train->TrainRide != nullptr; });
    EXPECT_EQ(TextOf(game.State()->Train->TrainRide->CollectableToReceive), "plank:2,stone:3");
    const auto animation = Only<TrainAnimationBehaviour>();
    game.WaitUntil([&] { return game.Resolve<IMultiChannelAudioService>().Active(AudioTrackType::TrainLeaving); }, 1);
    game.WaitUntil([&] { return !animation->IsMovingFromStation(); }, 15);
    // At rest the train stands at X 10.5, so beyond 60 it is well away from the station.
    EXPECT_GT(TrainPosition(game).X, 60);
    game.Wait(1);
    EXPECT_FALSE(game.State()->FindSink(SinkId));

    game.Restart();
    EXPECT_GT(TrainPosition(game).X, 60) << "away while the ride lasts";
    EXPECT_TRUE(game.State()->Train->TrainRide);
    Give(game, Hard, 20);
    game.WalkTo(Vector3{0, 0, 5});
    game.WaitUntil([&] { return game.CanTap("Timer/Skip"); }, 5);
    game.Tap("Timer/Skip");
    game.WaitUntil([&] { return game.CanTap("SkipTimeOverlay/Pay"); }, 5);
    game.Tap("SkipTimeOverlay/Pay");
    // The sink and piles lie 4 to 6 m ahead, around where the character stood to skip. Back at the
    // start he is clear of them while the goods land and are counted.
    game.WalkTo(Vector3::Zero);
    WaitForArrival(game, 1);

    EXPECT_FALSE(game.State()->Train->TrainRide);
    EXPECT_NEAR(TrainPosition(game).X, 10.5f, 0.01f);
    EXPECT_EQ(PileText(game, 0), "plank:2");
    EXPECT_EQ(PileText(game, 1), "stone:3");
    // The ride brought two kinds, so the third pile is left without one.
    EXPECT_EQ(PileText(game, 2), "none:0");
    game.WaitUntil([&] { return game.State()->FindSink(SinkId) != nullptr; }, 5);
    // Ride 1 still falls in the tier "0-1", so the sink asks for the same goods again.
    EXPECT_EQ(TextOf(game.State()->FindSink(SinkId)->Required), "wood:3");
}

// The skip screen and the countdown each notice twice a second that the ride is over, so the screen can still be open
// when the train has begun to roll in, and its advert can then be watched. Each phase of the two is tried.
TEST(TrainRides, ARewardThatLandsWhileTheTrainRollsInIsIgnored) {
    // Counts the tries in which the advert could still be watched with the train already rolling
    // in.
    int late = 0;
    // Offsets of 0, 2, up to 28 frames make fifteen tries, each opening the skip screen at another
    // moment against the countdown.
    for (int frames = 0; frames < 30; frames += 2) {
        Game game{Station};
        RideStartedAgo(game, 590);
        game.WalkTo(Vector3{0, 0, 5});
        game.WaitUntil([&] { return game.CanTap("Timer/Skip"); }, 3);
        game.Step(frames);
        game.Tap("Timer/Skip");
        const auto animation = Only<TrainAnimationBehaviour>();
        game.WaitUntil([&] { return animation->IsMovingToStation(); }, 15);
        // In this try the screen had gone, or its advert could no longer be tapped, so there is
        // nothing to check.
        if (!game.CanTap("SkipTimeOverlay/Watch")) continue;

        ++late;
        game.Tap("SkipTimeOverlay/Watch");
        game.WaitUntil([&] { return !game.IsVisible("SkipTimeOverlay"); }, 10);
        game.WalkTo(Vector3::Zero);
        WaitForArrival(game, 1);
        // Long enough for a second arrival to show, had the late reward set one off. The index
        // would then be 2 and the piles would hold more.
        game.Wait(12);
        EXPECT_EQ(game.State()->Train->CurrentRideIndex, 1) << frames;
        EXPECT_EQ(PileText(game, 0), "plank:2") << frames;
        EXPECT_EQ(PileText(game, 1), "stone:3") << frames;
    }
    // Without this the test would pass even if each try had been skipped.
    EXPECT_GT(late, 0) << "the screen was always gone by the time the train rolled in";
}

TEST(TrainRides, ARideThatRanOutWhileClosedArrivesAtOnceAndAddsToItsKind) {
    Game game{Station};
    game.Store().Dispatch(TrainRidesUnlock{});
    // One stone waits on the first pile, so the kinds must land the other way round from the order
    // in which the ride lists them.
    game.Store().Dispatch(SourceUpdated{With(Pile(game, 0), &Source::Value, Collectable::Of(Stone, 1))});
    RideStartedAgo(game, 900);
    // Checked with no wait after the restart: the train must roll in from the first moment,
    // without a countdown.
    EXPECT_TRUE(Only<TrainAnimationBehaviour>()->IsMovingToStation());
    EXPECT_FALSE(game.IsVisible("Timer/Panel"));
    WaitForArrival(game, 1);

    // The 3 stones join the 1 already there, and the planks take the next pile, which is free.
    EXPECT_EQ(PileText(game, 0), "stone:4");
    EXPECT_EQ(PileText(game, 1), "plank:2");
}

TEST(TrainRides, WithoutATierNoSinkIsMadeAndTheTrainStays) {
    Game game{Station};
    // The station's tiers end at ride 2, so ride 3 has none.
    game.RestartWith([](World::Builder& world) { world.Train = Share(Train{.CurrentRideIndex = 3}); });
    game.Wait(5);
    EXPECT_FALSE(game.State()->FindSink(SinkId));
    EXPECT_NEAR(TrainPosition(game).X, 10.5f, 0.01f);
}

ParamsWrapper TrainParams(std::string_view values) {
    // The doubled braces come out of the formatting as single ones: "[]" becomes {"train":
    // {"values": []}}.
    return *FromJson<ParamsWrapper>(Format(R"({{"train": {{"values": {0}}}}})", values));
}

TEST(TrainRules, TheFirstTierThatHoldsTheIndexCounts) {
    const ParamsWrapper params = TrainParams(R"([
        {"iterationIndexRange": "0-2", "trainTimeSeconds": 10, "receiveRangeCollectables": "plank:1,stone:2"},
        {"iterationIndexRange": "2-5", "trainTimeSeconds": 20, "receiveRangeCollectables": "iron:1,plank:3"}])");
    EXPECT_EQ(TrainRules::RideSeconds(params, 0), 10);
    // Index 2 lies in both ranges, and the earlier tier wins with its 10 s.
    EXPECT_EQ(TrainRules::RideSeconds(params, 2), 10);
    EXPECT_EQ(TrainRules::RideSeconds(params, 5), 20);
    // No tier holds 6, which gives 0 rather than an error.
    EXPECT_EQ(TrainRules::RideSeconds(params, 6), 0);
    // Each kind is listed once, in the order first met, so the second tier adds only iron.
    EXPECT_EQ(TrainRules::KindsBroughtBack(params), (std::vector{Plank, Stone, Iron}));
    // The result is as long as the number passed in: the first tier's two kinds, then None to fill
    // four places. With no tiers there is only the filling.
    EXPECT_EQ(TrainRules::AdvertKinds(params, 4), (std::vector{Plank, Stone, None, None}));
    EXPECT_EQ(TrainRules::AdvertKinds(TrainParams("[]"), 1), (std::vector{None}));
}

// The answer is the lowest ride index that no tier holds. In the third case the ranges overlap at
// 2 and 3, which is allowed, and the gap is at 10. The fourth case ends at the largest int, so the
// search must finish there without counting past it.
TEST(TrainRules, TheTiersMustHoldEveryRide) {
    const struct {
        const char* Values;
        std::optional<int> Uncovered;
    } cases[] = {
        {R"([{"iterationIndexRange": "0-5"}])", 6},
        {R"([{"iterationIndexRange": "1-9"}])", 0},
        {R"([{"iterationIndexRange": "0-3"}, {"iterationIndexRange": "2-9"}, {"iterationIndexRange": "11-99"}])", 10},
        {R"([{"iterationIndexRange": "0"}, {"iterationIndexRange": "1-2147483647"}])", std::nullopt},
        {"[]", 0},
    };
    for (const auto& each : cases)
        EXPECT_EQ(TrainRules::FirstUncoveredRide(TrainParams(each.Values)), each.Uncovered) << each.Values;
}

TEST(TrainRules, GoodsGoOnThePileOfTheirKindOrTheFirstFreeOne) {
    const auto pile = [](std::string id, Shared<Collectable> value) {
        return Share(Source{.Id = std::move(id), .Value = std::move(value)});
    };
    const List<Source> piles{pile("a", Collectable::Of(Stone, 0)), pile("b", Collectable::Of(None, 0)),
                             pile("c", Collectable::Of(Plank, 2))};
    EXPECT_EQ(TrainRules::PileFor(piles, Stone)->Id, "a") << "an emptied pile keeps its kind";
    // The free pile "b" comes before "c", so it is taken although "c" already holds planks. The
    // first pile in the list that has the kind, or no kind, wins.
    EXPECT_EQ(TrainRules::PileFor(piles, Plank)->Id, "b");
    // One pile is for stone and the other for plank, so iron finds no place and the result is
    // null.
    EXPECT_EQ(TrainRules::PileFor(List<Source>{piles[0], piles[2]}, Iron), nullptr);
    EXPECT_EQ(TrainRules::Loaded(piles[2], *Collectable::Of(Plank, 3))->Value->Amount, 5);
    // A pile with no value at all counts as empty and takes on the kind of the goods.
    EXPECT_EQ(TrainRules::Loaded(pile("d", nullptr), *Collectable::Of(Iron, 3))->Value->Amount, 3);
}

// Half the cargo shows at no load and the other half grows with it: 2 of 4 wood gives 0.5 + 0.5 x
// 2/4 = 0.75. A completed sink shows 1 whatever its current amount, so "wood:1" does not give
// 0.625.
TEST(TrainRules, TheCargoGrowsFromHalfWithTheLoad) {
    const struct {
        const char* Current;
        bool Completed;
        float Share;
    } cases[] = {{nullptr, false, 0.5f}, {"wood:0", false, 0.5f}, {"wood:2", false, 0.75f}, {"wood:1", true, 1}};
    for (const auto& each : cases) {
        const Sink sink{.Completed = each.Completed,
                        .Required = Goods("wood:4"),
                        .Current = each.Current ? Goods(each.Current) : List<Collectable>{}};
        EXPECT_FLOAT_EQ(TrainRules::LoadShare(sink), each.Share) << (each.Current ? each.Current : "none");
    }
}

}  // namespace
}  // namespace Borea
