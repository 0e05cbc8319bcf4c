/*
 * Checks both ends of the flow of goods: sinks that take them from the player and piles that hand
 * them over. Sinks and pile amounts are put straight into the store, the player walks onto them,
 * and the results are read from the state, the scene and the ledger of goods in flight. A sink's
 * id links it to the configured objects that it unlocks, so the tests reuse the ids of Site.
 * Restarts show which part of a transfer has been saved.
 */
#include "objects/Yard.h"
#include "objects/sinks/SinkBehaviour.h"
#include "objects/sources/SourceBehaviour.h"

namespace Borea {
namespace {

using enum CollectableType;
using testing::Contains;
using testing::HasSubstr;

// The first entry of "mill-sink" has no valid amount on purpose of the skipping test; the two
// entries after it must still apply.
const Yard Site{.Nodes = R"([
        {"name": "HutPlot", "MarkerBehaviour": {"markerType": "Building", "subjectId": "hut", "buildingType": "Dormitory", "buildingState": "Locked"}},
        {"name": "MillPlot", "MarkerBehaviour": {"markerType": "Building", "subjectId": "mill", "buildingType": "Sawmill", "buildingState": "Broken"}},
        {"name": "Coins", "position": [-4, 0, 0], "MarkerBehaviour": {"markerType": "Source", "subjectId": "coins", "collectableType": "Soft"}}])",
                .Config = R"({"sinks": {"values": [
        {"id": "hut-sink", "unlockedObjects": "building:hut"},
        {"id": "mill-sink", "unlockedObjects": "source:coins:many,building:mill,source:coins:25"}]}})"};

// An id that Site does not configure, such as "untyped", makes a sink that unlocks nothing. The
// sink is placed 4 east of the player's start, away from the coins 4 to the west.
void AddSink(Game& game, std::string id, std::string_view required, SinkType type = SinkType::Default) {
    game.Store().Dispatch(SinkAdded{Share(Sink{.Id = std::move(id),
                                               .Type = type,
                                               .Locality = LocalityType::Home,
                                               .Unlocked = true,
                                               .Position = {4, 0, 0},
                                               .Required = Goods(required)})});
}

// The amount replaces what the pile held and is not added to it: 6 followed by 11 leaves 11. The
// source "coins" must already be in the state, as its record is copied.
void FillPile(Game& game, int amount) {
    Source::Builder pile{*game.State()->FindSource("coins")};
    pile.Value = Collectable::Of(Soft, amount);
    pile.LastUpdatePosition = Point3{-4, 0, 3};
    game.Store().Dispatch(SourceUpdated{pile.Build()});
}

// Counts only active children, so items that are present but switched off do not count.
int ItemsIn(const Game& game) {
    return CountIf(game.FindInWorld("coins")->Find("Items")->Children(), &SceneObject::ActiveSelf);
}

TEST(Sinks, AFullLoadStartsTheBuildingAndTheSinkGoes) {
    Game game{Site};
    AddSink(game, "hut-sink", "wood:10");
    Give(game, Wood, 10);
    game.WalkTo("hut-sink");
    game.WaitUntil([&] { return !game.IsVisible("hut-sink/Panel"); });
    EXPECT_EQ(game.Held(Wood), 10) << "the panel goes before the batch is stored";

    // The sink leaves the world only after its goods are settled, so the restart that follows must
    // find the wood spent and the hut's activity begun.
    game.WaitUntil([&] { return !game.FindInWorld("hut-sink"); });
    game.Restart();
    EXPECT_EQ(game.Held(Wood), 0);
    EXPECT_FALSE(game.State()->FindSink("hut-sink"));
    EXPECT_TRUE(Any(game.State()->Activities, HasId("hut")));
}

TEST(Sinks, APartialLoadIsOneDispatchAndSurvivesARestart) {
    Game game{Site};
    AddSink(game, "hut-sink", "wood:10");
    Give(game, Wood, 4);
    int changes = 0;
    // Skip(1) drops the first value, which is the state at the time of subscribing. The four
    // pieces of wood must then arrive as a single change, not as four.
    const Subscription counting = game.Store().Observe(&World::Sinks).Skip(1).Subscribe([&] { ++changes; });
    game.WalkTo("hut-sink");
    game.WaitUntil([&] { return game.Held(Wood) == 0; });
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(IsLedgerEmpty(game));

    game.Restart();
    // The label shows what is still wanted: 10 less the 4 delivered.
    EXPECT_EQ(game.TextOf("hut-sink/Amount"), "6");
    EXPECT_EQ(TextOf(game.State()->FindSink("hut-sink")->Current), "wood:4");
}

TEST(Sinks, UnlocksApplyOnceAndABadEntryIsSkipped) {
    Game game{Site};
    AddSink(game, "mill-sink", "wood:1");
    // Completing the sink must grant 25 coins and turn the mill from Broken to Idle, whatever the
    // entry "source:coins:many" does.
    game.Store().Dispatch(SinkCompleted{"mill-sink"});
    AddSink(game, "hut-sink", "wood:1");
    // The type None has no template to show, which must end in a warning and not stop the other
    // sinks.
    AddSink(game, "untyped", "wood:1", SinkType::None);
    game.Step(3);

    EXPECT_EQ(game.State()->FindSource("coins")->Value->Amount, 25);
    EXPECT_EQ(game.State()->FindBuilding("mill")->State, BuildingState::Idle);
    // "hut-sink" has been added but not completed, so the hut must not have started.
    EXPECT_TRUE(game.State()->Activities.empty());
    EXPECT_FALSE(game.State()->FindSink("mill-sink"));
    EXPECT_THAT(game.Warnings(), Contains(HasSubstr("coins has no amount")));
    EXPECT_THAT(game.Warnings(), Contains(HasSubstr("untyped has no template")));

    // Saved between its completion and its removal, it pays at the next start.
    game.RestartWith([](World::Builder& world) { world.Sinks = {Share(Sink{.Id = "mill-sink", .Completed = true})}; });
    // The 25 from before the restart plus 25 from the saved sink.
    EXPECT_EQ(game.State()->FindSource("coins")->Value->Amount, 50);
}

TEST(Sinks, GoodsForASinkThatWentStayWithThePlayer) {
    for (const SinkType type : {SinkType::Default, SinkType::Provision}) {
        Game game{Site};
        AddSink(game, "hut-sink", "wood:10", type);
        Give(game, Wood, 4);
        const auto sink = Only<SinkBehaviour>();
        // Two pieces are now on their way and noted in the ledger, but the player's stock has not
        // yet been charged.
        sink->AddCollectable(Collectable::Of(Wood, 2));
        EXPECT_FALSE(IsLedgerEmpty(game));

        // The record goes while those two are in flight, and one more piece is offered to the
        // component that is still there. Neither may be charged, so the player keeps all 4.
        game.Store().Dispatch(SinkRemoved{game.State()->FindSink("hut-sink")});
        sink->AddCollectable(Collectable::Of(Wood, 1));
        game.Wait(0.6);
        EXPECT_TRUE(IsLedgerEmpty(game));
        EXPECT_EQ(game.Held(Wood), 4);
        game.WaitUntil([&] { return !sink; }, 2);
    }
}

// The sink takes 3 of the 5 pieces and then turns inactive, but unlike a default sink it keeps its
// record and is not marked as completed.
TEST(Sinks, AFullFactorySinkStays) {
    Game game{Site};
    AddSink(game, "mill-append-sink", "wood:3", SinkType::Factory);
    Give(game, Wood, 5);
    game.WalkTo("mill-append-sink");
    game.Wait(3);
    EXPECT_EQ(game.Held(Wood), 2);
    EXPECT_FALSE(game.State()->FindSink("mill-append-sink")->Completed);
    EXPECT_FALSE(Only<SinkBehaviour>()->Active());
}

TEST(Piles, AreLaidItemByItemAndTakenWhole) {
    Game game{Site};
    FillPile(game, 6);
    game.Wait(0.1);
    // The second amount comes while the first six are still being laid, and the pile must end at
    // 11 items, not 17.
    FillPile(game, 11);
    game.Wait(2);
    EXPECT_EQ(ItemsIn(game), 11);
    game.Restart();
    EXPECT_EQ(ItemsIn(game), 11);

    game.WalkTo("coins");
    game.Wait(1);
    EXPECT_EQ(game.Held(Soft), 11);
    // An emptied source stays in the state with an amount of zero.
    EXPECT_EQ(game.State()->FindSource("coins")->Value->Amount, 0);
    EXPECT_EQ(ItemsIn(game), 0);

    // What arrives while the player stands in it is taken on landing.
    FillPile(game, 3);
    game.Wait(2);
    // The 11 from before plus the 3 that landed, without another step by the player.
    EXPECT_EQ(game.Held(Soft), 14);
}

TEST(Piles, AskForAnAdvertWhenTheLastItemHasLanded) {
    Yard yard = Site;
    // Replaces the whole configuration of Site, sinks included, which this test does not use.
    yard.Config = R"({"ads": {"placements": [{"name": "ad_interstitial_take_collectables", "enabled": true}]}})";
    Game game{yard};
    // The game's time stands still during an advert, so a scale of zero serves as the sign of one.
    const auto isAdvertPlaying = [] { return GameTime().Scale == 0; };
    game.WalkTo("coins");
    game.WalkTo(Vector3::Zero);
    EXPECT_FALSE(isAdvertPlaying()) << "the pile was empty";

    FillPile(game, 12);
    game.Wait(2);
    // The walk stops as soon as the twelfth coin is counted, which is before the last item has
    // landed, so the advert must not have begun yet.
    game.WalkTo("coins", {.Until = [&] { return game.Held(Soft) == 12; }});
    EXPECT_FALSE(isAdvertPlaying());
    game.WaitUntil(isAdvertPlaying, 1);
    EXPECT_EQ(ItemsIn(game), 0);
}

TEST(Piles, TakenWhileFillingLeaveNothingBehind) {
    Game game{Site};
    FillPile(game, 60);
    // No wait comes before this walk, so the player takes coins while the pile is still being
    // laid, then leaves it before the end.
    game.WalkTo("coins");
    game.WalkTo(Vector3::Zero);
    game.Wait(4);
    EXPECT_EQ(game.Held(Soft), 60);
    EXPECT_EQ(ItemsIn(game), 0);
}

}  // namespace
}  // namespace Borea
