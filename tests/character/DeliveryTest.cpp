/*
 * Checks how the goods a character carries are handed to a sink, how missing ones are bought or
 * traded for, and how carried ice is stacked. The Carrying tests play this in the running game:
 * they dispatch a sink to the store, bring the character onto it and read the outcome from the
 * state. The remaining tests call Delivery and IceStackRules directly with plain values, so a
 * failure there points at the arithmetic and not at timing or movement.
 */
#include "character/carrying/Delivery.h"

#include "character/Yard.h"
#include "character/carrying/IceStackRules.h"
#include "engine/scene/Scene.h"
#include "objects/ice/AufeisBehaviour.h"
#include "objects/ice/AufeisHurdleBehaviour.h"

namespace Borea {
namespace {

using enum CollectableType;
using testing::ElementsAre;

List<Collectable> Goods(std::string_view text) {
    return CollectablesConverter::Read(text);
}

class Carrying : public Yard {
protected:
    // Four units from Origin, far enough that a character standing at Origin is off the sink.
    static constexpr Vector3 Pad = Origin + Vector3{0, 0, 4};

    // Each sink lands on the same Pad, so adding two makes them overlap. It is unlocked from the
    // start and takes deliveries at once.
    void AddSink(std::string id, std::string_view required) {
        Sink::Builder sink;
        sink.Id = std::move(id);
        sink.Type = SinkType::Default;
        sink.Locality = LocalityType::Home;
        sink.Unlocked = true;
        sink.Position = AsPoint3(Pad);
        sink.Required = Goods(required);
        game.Store().Dispatch(SinkAdded{sink.Build()});
    }

    // A filled sink leaves the state, so filled means not found. An id that was never added would
    // count as filled too.
    bool IsFilled(const std::string& id) const { return !game.State()->FindSink(id); }

    int Blocks() const { return Game::FindFirst("IceStack")->ChildCount(); }
};

TEST_F(Carrying, APartialLoadIsWrittenOnceAndTheRestCanBeBought) {
    Begin({}, Goods("wood:6,stone:2"));
    AddSink("site", "wood:10");
    game.Wait(2);
    std::vector<int> written;
    const Subscription watch = game.Store()
                                   .Observe([](const World& world) {
                                       return CompositeCollectable{world.FindSink("site")->Current}.Safe(Wood);
                                   })
                                   .Subscribe([&](int wood) { written.push_back(wood); });
    game.WalkTo(Pad, {.Within = 1});
    game.WaitUntil([&] { return game.CanTap("Buy"); }, 3);
    game.Wait(1);
    // 0 is the amount on subscribing and 6 the whole load in one write; writing piece by piece
    // would list the amounts between.
    EXPECT_THAT(written, ElementsAre(0, 6));
    // The selector dereferences the sink, which is gone from the state once filled, so the watch
    // must end before the purchase.
    watch.Dispose();

    const int gems = game.Held(Hard);
    game.Tap("Buy");
    game.Wait(1);
    EXPECT_TRUE(IsFilled("site"));
    // 10 wood less the 6 delivered leaves 4 to buy, at one gem each.
    EXPECT_EQ(game.Held(Hard), gems - 4);
    EXPECT_EQ(game.Held(Wood), 0);
    EXPECT_EQ(game.Held(Stone), 2);
}

TEST_F(Carrying, WithoutTheGemsNothingIsBought) {
    Begin({});
    AddSink("site", "wood:500");
    game.WalkTo(Pad);
    game.WaitUntil([&] { return game.CanTap("Buy"); }, 3);
    const int gems = game.Held(Hard);
    // The button can be tapped even when the gems do not suffice; the refusal shows in gems and
    // sink both staying as they were.
    game.Tap("Buy");
    game.Wait(1);
    EXPECT_EQ(game.Held(Hard), gems);
    EXPECT_FALSE(game.State()->FindSink("site")->Current.IsPresent());
}

TEST_F(Carrying, SteppingOutAndInAgainDoesNotOverfill) {
    Begin({}, Goods("wood:50"));
    AddSink("site", "wood:20");
    game.Wait(2);
    // With 0.3 seconds at each place, the character leaves and returns in quick succession, so a
    // second delivery could start on top of the first.
    for (const Vector3 place : {Pad, Origin, Pad}) {
        game.Player()->SetPosition(place);
        game.Wait(0.3);
    }
    game.Wait(3);
    EXPECT_TRUE(IsFilled("site"));
    // 50 less the 20 required; counting a piece twice would leave fewer.
    EXPECT_EQ(game.Held(Wood), 30);
}

TEST_F(Carrying, OverlappingSinksAreServedInTurn) {
    Begin({}, Goods("wood:5,waterbucket:7"));
    AddSink("first", "wood:5");
    AddSink("second", "waterbucket:7");
    game.WalkTo(Pad);
    game.Wait(5);
    EXPECT_TRUE(IsFilled("first"));
    EXPECT_TRUE(IsFilled("second"));
    EXPECT_FALSE(game.IsVisible("NotEnoughCollectablesOverlay"));
    EXPECT_TRUE(Game::FindAll("WaterBucket/Splash").empty()) << "emptied buckets go back to the pool";
}

TEST_F(Carrying, IceStacksUpToTheLimitAndFliesOffIntoASink) {
    // Six short of the 40 at which the character is full, so a short walk over the field reaches
    // the limit.
    Begin({Own(ToolType::Shovel)}, Goods("aufeis:34"));
    const int blocksBefore = Blocks();
    const auto field = Scenes::FindComponents<AufeisBehaviour>().at(0);
    field->Owner().SetPosition(Origin + Vector3{6, 0, 0});
    // The walk breaks off as soon as the sign shows, wherever the character is by then.
    game.WalkTo(Origin + Vector3{6, 0, 0}, {.Until = [&] { return game.IsVisible("Overhead/Max"); }});
    game.Wait(2);
    EXPECT_EQ(game.Held(Aufeis), 40);
    EXPECT_GT(Blocks(), blocksBefore);
    EXPECT_EQ(game.TextOf("Overhead/Max"), "MAX");
    EXPECT_FALSE(Shows("Shovel"));

    AddSink("well", "aufeis:40");
    game.WalkTo(Pad);
    game.Wait(5);
    EXPECT_EQ(game.Held(Aufeis), 0);
    EXPECT_EQ(Blocks(), 0);
    EXPECT_FALSE(game.IsVisible("Overhead/Max"));
}

TEST(Delivery, PiecesGrowWithTheLoadExceptForIce) {
    const auto amounts = [](std::string_view left, std::string_view held) {
        return Map(Delivery::AsPieces(Delivery::Deliverable(Goods(left), Goods(held)), 0.1f), &Collectable::Amount);
    };
    // Only 3 of the 9 wood are held and no coal, so three single pieces go out.
    EXPECT_THAT(amounts("wood:9,coal:4", "wood:3"), ElementsAre(1, 1, 1));
    // The 3 wood now go as 2 and 1, while the 2 ice still go one by one; the pieces add up to the
    // 5 required.
    EXPECT_THAT(amounts("wood:3,aufeis:2", "wood:50,aufeis:2"), ElementsAre(2, 1, 1, 1));
    EXPECT_THAT(amounts("wood:0", "wood:50"), ElementsAre());
}

TEST(Delivery, TradesUnderWayAreNotMissingAndPurchasesUseUpTheEarliestOffer) {
    const auto offer = [](std::string id, int from, int to) {
        return Share(TraderValue{
            .Id = id, .Collectable = Collectable::Of(Handsaw, 1), .QuestIndexRange = Share(Range{from, to})});
    };
    // Listed out of order on purpose of the lookup: at quest 5 "over" has ended, and of the other
    // two "early" starts first, at 2 against 4.
    const List<TraderValue> offers{offer("late", 4, 9), offer("early", 2, 9), offer("over", 0, 3)};
    const auto trader = Share(Trader{.ActiveItems = {Share(TradeItem{.Id = "early"})}, .TradedIds = {"early"}});
    const auto left = Goods("handsaw:1,wood:5");

    EXPECT_EQ(CollectablesConverter::Write(Delivery::Missing(left, Goods("wood:2"), nullptr, offers)),
              "handsaw:1,wood:3");
    // The handsaw is dropped because the trade under way, "early", will bring one; the wood is
    // still 5 less 2.
    EXPECT_EQ(CollectablesConverter::Write(Delivery::Missing(left, Goods("wood:2"), trader, offers)), "wood:3");
    EXPECT_EQ(Delivery::FindUntradedOffer(Handsaw, nullptr, offers, 5)->Id, "early");
    EXPECT_EQ(Delivery::FindUntradedOffer(Handsaw, trader, offers, 5)->Id, "late");
    EXPECT_FALSE(Delivery::FindUntradedOffer(Wood, trader, offers, 5));
}

TEST(IceStack, BlocksJoinAndLeaveAtMultiples) {
    const IceStackRules rules{.RenderMultiplier = 5, .RenderAmount = 3};
    std::vector<int> joins, leaves;
    for (int carried = 0; carried < 30; ++carried) {
        // The number of joins so far doubles as the number of blocks on the stack: the first joins
        // at 1, the second at 2 * 5, the third at 3 * 5, and none at 20 because 3 is the limit.
        if (rules.Joins(carried, static_cast<int>(joins.size()))) joins.push_back(carried);
    }
    for (int carried = 29; carried >= 0; --carried) {
        // The count runs down from 3 blocks. A block leaves when the rest can hold the load: the
        // third at 10, the second at 5, the last at 0.
        if (rules.Leaves(carried, 3 - static_cast<int>(leaves.size()))) leaves.push_back(carried);
    }
    EXPECT_THAT(joins, ElementsAre(1, 10, 15));
    EXPECT_THAT(leaves, ElementsAre(10, 5, 0));
    // One block for every 5 begun, up to 3: 6 needs 2 blocks, 11 needs 3, and 99 stays at 3.
    EXPECT_THAT(Map(std::array{0, 1, 5, 6, 11, 99}, [&](int carried) { return rules.BlocksFor(carried); }),
                ElementsAre(0, 1, 1, 2, 3, 3));
}

}  // namespace
}  // namespace Borea
