/*
 * Tests how the counter turns its stock into visible goods, first as plain arithmetic in FillBoxes
 * and then in a running game. There, opening the counter creates its sink and source and tidies
 * its queue, goods carried to the sink fill a box, and a served order empties the box and adds
 * coins to the pile. A final restart with an outdated supply list checks that loading brings it up
 * to date without making things twice.
 */
#include "buildings/Workshop.h"
#include "buildings/counter/CounterBoxBehaviour.h"
#include "buildings/counter/CounterBoxes.h"
#include "world/time/IVirtualTimeService.h"

namespace Borea {
namespace {

using enum CollectableType;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Boxes fill in order, and in these rows a partly filled box of four shows 2 or 4 pieces. A stock
// of 50 at 10 an item is 5 items: 4 in the first box, and the one left over shows as 2 in the
// second. A stock of 30 is 3 items and shows 4. Stock beyond the capacity, such as 500, changes
// nothing more. With 0 an item the boxes count as full even without stock, and a box with no room
// is shown with 0 pieces.
TEST(CounterBoxes, FillOneAfterAnother) {
    const struct {
        std::vector<int> Items;
        int Stock;
        int PerItem;
        std::vector<std::pair<bool, int>> Boxes;
    } cases[] = {
        {{4, 4}, 30, 10, {{true, 4}, {false, 0}}},
        {{4, 4}, 50, 10, {{true, 4}, {true, 2}}},
        {{4, 4}, 80, 10, {{true, 4}, {true, 4}}},
        {{4, 4}, 500, 10, {{true, 4}, {true, 4}}},
        {{4, 4}, 0, 10, {{false, 0}, {false, 0}}},
        {{4}, 1, 5, {{true, 2}}},
        {{4}, 10, 5, {{true, 2}}},
        {{0, 0}, 0, 10, {{true, 0}, {true, 0}}},
        {{4, 4}, 0, 0, {{true, 4}, {true, 4}}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(Format("{0} in {1} boxes at {2} an item", row.Stock, row.Items.size(), row.PerItem));
        std::vector<std::pair<bool, int>> boxes;
        for (const BoxFill& fill : FillBoxes(row.Items, row.Stock, row.PerItem))
            boxes.emplace_back(fill.Shown, fill.Items);
        EXPECT_EQ(boxes, row.Boxes);
    }
}

Ref<CounterBoxBehaviour> BoxOf(CollectableType type) {
    // Inactive ones are searched too, so a box is found whether or not it is showing. A type
    // without a box throws instead of returning null.
    for (const auto& box : Engine::Scenes::FindComponents<CounterBoxBehaviour>(Inactive::Include))
        if (box->Type() == type) return box;
    throw Error("no box");
}

/// The shown box and how many of its pieces are shown.
std::pair<bool, int> Look(CollectableType type) {
    const Ref<CounterBoxBehaviour> box = BoxOf(type);
    int shown = 0;
    // Adds each piece's own active flag as 0 or 1. The flag ignores the parents, so pieces can
    // count even under a hidden crate.
    for (const char* piece : {"Crate/Item1/Piece1", "Crate/Item2/Piece2", "Crate/Item3/Piece3", "Crate/Item4/Piece4"})
        shown += box->Owner().Find(piece)->ActiveSelf();
    return {box->Owner().Find("Crate")->ActiveSelf(), shown};
}

// An empty order text gives a customer with no order at all; otherwise the goods are to be paid
// with 40 soft.
Shared<Npc> Customer(std::string id, std::string_view order) {
    return Share(Npc{.Id = std::move(id),
                     .Type = NpcType::Villager,
                     .State = NpcState::Idle,
                     .Locality = LocalityType::Home,
                     .Order = order.empty() ? nullptr : Share(NpcOrderIndex{Goods(order), Goods("soft:40")})});
}

TEST(Counter, OpensOnceFreesStaleQueuePlacesAndShowsItsStock) {
    Game game{Workshop{}};
    game.RestartWith([](World::Builder& world) {
        Building::Builder counter{*world.FindBuilding("counter")};
        counter.State = BuildingState::Idle;
        // Four queue places: "gone" names nobody in the world, "fed" has no order left, "hungry"
        // still waits for corn and the last was free already. Loading should clear the first two
        // and keep "hungry" in its place.
        counter.NpcIndices = {Share(NpcIndex{.NpcId = "gone"}), Share(NpcIndex{.Weight = 1, .NpcId = "fed"}),
                              Share(NpcIndex{.Weight = 2, .NpcId = "hungry"}), Share(NpcIndex{.Weight = 3})};
        world.Buildings = Replacing(world.Buildings, counter.Build());
        world.Npc = {Customer("fed", ""), Customer("hungry", "corn:10")};
    });
    // Taken right after the restart, so these checks see what loading alone has done.
    const Shared<World> opened = game.State();
    EXPECT_TRUE(opened->Counter->Available);
    const Shared<Sink> sink = opened->FindSink("counter-append-sink");
    ASSERT_TRUE(sink);
    EXPECT_EQ(sink->Type, SinkType::Counter);
    EXPECT_EQ(TextOf(sink->Required),
              "corn:1000000,waterbucket:1000000,steak:1000000,antidote:1000000,"
              "antidoteberry:1000000,antidotesage:1000000,coat:1000000,fish:1000000");
    EXPECT_EQ(TextOf({opened->FindSource("counter-source")->Value}), "soft:0");
    std::vector<std::string> queue;
    for (const auto& slot : opened->FindBuilding("counter")->NpcIndices) queue.push_back(slot->NpcId);
    EXPECT_THAT(queue, ElementsAre("", "", "hungry", ""));
    EXPECT_EQ(Look(Corn), std::pair(false, 0));

    // With 5 corn to an item, 10 corn fill half of the one corn box: the first two of its four pieces.
    Give(game, Corn, 10);
    game.WalkTo("counter-append-sink");
    game.WaitUntil([&] { return game.Held(Corn) == 0; });
    EXPECT_EQ(Look(Corn), std::pair(true, 2)) << "goods in flight count at once";
    game.Wait(1);
    EXPECT_EQ(TextOf(game.State()->FindSink("counter-append-sink")->Current), "corn:10");

    // Serving the order takes its 10 corn, which empties the box, and pays its 40 soft into the
    // pile.
    game.Store().Dispatch(NpcOrderUpdated{"counter", "hungry", game.Resolve<IVirtualTimeService>().Current()});
    EXPECT_EQ(Look(Corn), std::pair(false, 0));
    EXPECT_EQ(game.TextOf("Counter/PileAmount/Amount"), "40 / 500");

    // A save with another supply list gets the current one, and nothing is made twice.
    game.RestartWith([](World::Builder& world) {
        world.Sinks =
            Replacing(world.Sinks, With(world.FindSink("counter-append-sink"), &Sink::Required, Goods("corn:5")));
    });
    // The outdated list had one entry; the current one has the eight goods listed above.
    EXPECT_EQ(game.State()->FindSink("counter-append-sink")->Required.Count(), 8);
    EXPECT_EQ(CountIf(game.State()->Sources, HasId("counter-source")), 1);
    EXPECT_THAT(game.Warnings(), Not(Contains(HasSubstr("counter-source"))));
}

}  // namespace
}  // namespace Borea
