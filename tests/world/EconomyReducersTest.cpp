/*
 * Lays out a small world in a draft, dispatches actions to it and checks the state that comes
 * back, with analytics and log lines where they matter. Goods are kept in two places, the world's
 * collectables, which hold the soft amount, and what the character carries, and an action may draw
 * on both. Working buildings take inputs from a sink and leave what they make in a source, and
 * factories, dormitories and the order counter are all tested on that same pair. A test that
 * changes the draft after a dispatch calls Open(), directly or through Install(), before it
 * dispatches again.
 */
#include "support/WorldRig.h"

namespace Borea {
namespace {

using namespace testing;

// The amounts expected below are counted from these figures. The sawmill turns 2 wood into 1 plank
// in 10 seconds, the well has a duration of 0, and the inn makes soft:1 every 60 seconds with a
// cap of 5. The world starts with soft:30, the character with wood:3 and rope:10.
struct Economy : WorldRig {
    Economy() {
        Configure(R"({
          "params": {"default": {"CounterMaxSoftAmount": 100}},
          "sinks": {"values": [{"id": "site", "unlockedObjects": "source:logs:5,building:smithy"}]},
          "factories": {"values": [
            {"id": "sawmill", "collectableType": "plank", "amount": 1, "duration": 10, "requiredCollectables": "wood:2"},
            {"id": "well", "collectableType": "water_bucket", "amount": 1, "duration": 0}]},
          "buildings": {"levels": [
            {"id": "inn", "level": 1, "produceCollectable": "soft:1", "produceDuration": 60, "maxCollectables": 5}]},
          "npc": {"entries": [{"type": "villager"}]},
          "progress": {"sicks": [{"id": "flu", "type": "pneumonia", "ignoreNpc": "npc:spared"}]},
          "collections": {"values": [{"id": "masks", "requiredCollectables": "masksblack:2,masksblue:1,masksgreen:1"},
                                     {"id": "empty"}]}})");
        draft.Collectables = Goods("soft:30");
        draft.Character = Share(Character{.Collectables = Goods("wood:3,rope:10")});
    }

    /// A working building with its sink and its pile.
    void Install(const std::string& id, std::string_view inputs, std::string_view pile) {
        // One id ties the set together: the building, factory and dormitory carry it as it is, the
        // sink and source with the suffixes "-append-sink" and "-source". The five lists are
        // replaced, not extended, so each row of a table starts afresh, while log lines from
        // earlier calls stay. The pile must name at least one good, because its first entry is
        // taken.
        draft.Buildings = {Share(Building{.Id = id, .State = BuildingState::Active, .Level = 1})};
        draft.Factories = {Share(Factory{id, Share(FactoryActiveItem{"product", time.Current()})})};
        draft.Dormitories = {Share(Dormitory{id})};
        draft.Sinks = {Share(Sink{.Id = id + "-append-sink", .Current = Goods(inputs)})};
        draft.Sources = {Share(Source{.Id = id + "-source", .Value = Goods(pile)[0]})};
        Open();
    }

    static Shared<Npc> Villager(std::string id, std::string_view request = "corn:1") {
        return Share(Npc{.Id = std::move(id),
                         .Type = NpcType::Villager,
                         .State = NpcState::Idle,
                         .Locality = LocalityType::Home,
                         .Order = Share(NpcOrderIndex{Goods(request), Goods("soft:40")})});
    }

    // Reads the first sink, so the world must have one; after SinkRemoved has taken the last sink,
    // only Pile() may still be asked.
    std::string Inputs() const { return TextOf(State()->Sinks[0]->Current); }
    std::string Pile() const { return TextOf({State()->Sources[0]->Value}); }
};

// Taking wood:5 from wood:3 leaves an entry of wood:0, and stone, which was not carried, gets no
// entry at all. Analytics still report the amounts asked for, wood:5 and stone:1, not what was
// really there.
TEST_F(Economy, InventoriesStopAtZeroAndReportOutsideExpeditions) {
    Dispatch(InventoryUpdated{InventoryType::Character, UpdateType::Remove, ResourceSourceType::Upgrade,
                              Goods("wood:5,stone:1")});
    // Two entries of one type in a single action are not added up: the later one counts, so iron:2
    // and iron:1 give iron:1, both in the inventory and in the report.
    Dispatch(InventoryUpdated{InventoryType::Character, UpdateType::Add, ResourceSourceType::Hurdle,
                              Goods("iron:2,iron:1")});
    EXPECT_EQ(Carried(), "wood:0,rope:10,iron:1");
    EXPECT_THAT(analytics.Lines, ElementsAre("resourceSpent wood:5 Upgrade", "resourceSpent stone:1 Upgrade",
                                             "resourceReceived iron:1 Hurdle"));

    // In a temporary world with an expedition the removal still lowers the soft amount, 30 to 28,
    // but it is noted in the expedition's Collects and adds no fourth analytics line.
    draft.Type = WorldType::Temporary;
    draft.Expedition = Share(Expedition{});
    Open();
    Dispatch(InventoryUpdated{InventoryType::World, UpdateType::Remove, {}, Goods("soft:2")});
    EXPECT_EQ(TextOf(State()->Collectables), "soft:28");
    EXPECT_EQ(TextOf(State()->Expedition->Collects), "soft:2");
    EXPECT_THAT(analytics.Lines, SizeIs(3));
}

// The price is the rise of each good against the sink's former content. Wood goes from 3 to 5 and
// costs 2, soft from 0 to 7 and costs 7. Rope falls from 4 to 1, and the difference is not given
// back, so the character keeps rope:10.
TEST_F(Economy, ASinkTakesOnlyWhatItGainedAndCompletesOnce) {
    const auto site = Share(Sink{.Id = "site", .Required = Goods("wood:9,soft:9"), .Current = Goods("wood:3,rope:4")});
    draft.Sinks = {site};
    Dispatch(SinkUpdated{With(site, &Sink::Current, Goods("wood:5,rope:1,soft:7"))});
    EXPECT_EQ(Carried(), "wood:1,rope:10");
    EXPECT_EQ(TextOf(State()->Collectables), "soft:23");

    // Completion fills the sink up to its required goods without charging for the rest. The second
    // dispatch changes nothing, which shows in the single "buildingCompleted" line.
    Dispatch(SinkCompleted{"site"});
    Dispatch(SinkCompleted{"site"});
    EXPECT_EQ(Inputs(), "wood:9,soft:9");
    EXPECT_THAT(analytics.Lines,
                ElementsAre("resourceSpent soft:7 Sink", "resourceSpent wood:2 Sink", "buildingCompleted"));
}

// The price is split by where each good is kept: rope comes from the character, 10 to 5, and soft
// from the world, where 30 less 50 stops at zero while analytics report the full 50.
TEST_F(Economy, ATradePaysFromBothInventoriesAndIsRemovedOnlyByItsStart) {
    const auto trade = Share(TradeItem{"saw", time.Current()});
    Dispatch(TraderItemAdded{trade, Share(TraderValue{.Id = "saw", .RequiredCollectables = Goods("rope:5,soft:50")})});
    EXPECT_EQ(Carried(), "wood:3,rope:5");
    EXPECT_EQ(TextOf(State()->Collectables), "soft:0");
    EXPECT_THAT(analytics.Lines, ElementsAre("resourceSpent rope:5 Trader", "resourceSpent soft:50 Trader"));

    // The id alone does not find a trade, since the same item may be traded again at another time.
    // An item without the start time is ignored, and a copy with the same id and start is enough,
    // so the match is by value and not by object.
    Dispatch(TraderItemRemoved{Share(TradeItem{"saw"})});
    EXPECT_THAT(State()->Trader->ActiveItems, SizeIs(1));
    Dispatch(TraderItemRemoved{Share(*trade)});
    EXPECT_THAT(State()->Trader->ActiveItems, IsEmpty());
    EXPECT_THAT(State()->Trader->TradedIds, ElementsAre("saw"));
}

// Unlike the inventories, a transport may go below zero: 2 less 3 leaves -1. The first update
// creates the boat's entry and the second reuses it.
TEST_F(Economy, TheBoatsLoadIsNotClamped) {
    Dispatch(TransportUpdated{TransportType::Boat, UpdateType::Add, Goods("fish:2")[0]});
    Dispatch(TransportUpdated{TransportType::Boat, UpdateType::Remove, Goods("fish:3")[0]});
    ASSERT_THAT(State()->Transports, SizeIs(1));
    EXPECT_EQ(*State()->Transports[0]->Current, Collectable(CollectableType::Aquatic, -1));
}

// Inputs are paid when a product is finished, and the next one starts only if enough is left. With
// wood:9 and 35 seconds, three planks take 6 wood, and the 3 left let a fourth run for 5 seconds;
// with wood:7 only 1 is left and nothing runs. At exactly 30 seconds two planks are made and the
// third stands at its full 10 seconds, still to be reported. The reported product is made even
// when wood:1 cannot cover it.
TEST_F(Economy, AFactoryCatchesUpAsFarAsItsInputsGo) {
    const struct {
        const char* Inputs;
        float Seconds;
        const char* InputsLeft;
        const char* Pile;
        std::optional<double> NextRunningFor;
    } cases[] = {
        {"wood:9", 35, "wood:3", "plank:3", 5},  {"wood:7", 35, "wood:1", "plank:3", {}},
        {"wood:9", 30, "wood:5", "plank:2", 10}, {"wood:5", 3e9f, "wood:1", "plank:2", {}},
        {"wood:1", 10, "wood:0", "plank:1", {}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(Format("{0} after {1} s", row.Inputs, row.Seconds));
        Install("sawmill", row.Inputs, "plank:0");
        Dispatch(FactoryProductCompleted{"sawmill", row.Seconds});
        EXPECT_EQ(Inputs(), row.InputsLeft);
        EXPECT_EQ(Pile(), row.Pile);
        const auto next = State()->Factories[0]->ActiveItem;
        EXPECT_EQ(next ? std::optional(time.Since(next->StartedAt).TotalSeconds()) : std::nullopt, row.NextRunningFor);
    }
}

TEST_F(Economy, AFactoryThatIsBrokenMisconfiguredOrIncompleteStaysSound) {
    Install("sawmill", "wood:9", "plank:0");
    // A broken building still delivers the product that was running, but it starts no other,
    // although 7 wood remain.
    Dispatch(BuildingUpdated{With(draft.Buildings[0], &Building::State, BuildingState::Broken)});
    Dispatch(FactoryProductCompleted{"sawmill", 10});
    EXPECT_FALSE(State()->Factories[0]->ActiveItem);
    EXPECT_EQ(Pile(), "plank:1");
    // A late report of the same product makes nothing more.
    Dispatch(FactoryProductCompleted{"sawmill", 10});
    EXPECT_EQ(Pile(), "plank:1");

    // With a duration of 0 the elapsed time cannot be divided into products, so 100 seconds yield
    // just the one that was reported.
    Install("well", "wood:0", "waterbucket:0");
    Dispatch(FactoryProductCompleted{"well", 100});
    EXPECT_EQ(Pile(), "waterbucket:1");

    Dispatch(SinkRemoved{State()->Sinks[0]});
    Dispatch(FactoryProductCompleted{"well", 100});
    EXPECT_EQ(Pile(), "waterbucket:1");
    Install("unknown", "wood:9", "plank:0");
    Dispatch(FactoryProductCompleted{"unknown", 100});
    EXPECT_EQ(Pile(), "plank:0");
    EXPECT_THAT(logger.Lines, ElementsAre(HasSubstr("No product running"), HasSubstr("Sink not found"),
                                          HasSubstr("Value not found")));
}

// Production stops once the pile is one below the cap of 5, which is why soft:3 plus one ends at 4
// with the clock stopped. A long absence is worked out in one go and may fill the pile to 5. Time
// left over is kept: 200 seconds make 3 and put the new start 20 seconds back.
TEST_F(Economy, ADormitoryStopsOneShortOfItsCap) {
    const DateTime stopped = DateTime::MaxValue();
    const std::tuple<const char*, float, const char*, DateTime> cases[] = {
        {"soft:0", 200, "soft:3", time.Current().AddSeconds(-20)},
        {"soft:2", 60, "soft:3", time.Current()},
        {"soft:3", 60, "soft:4", stopped},
        {"soft:3", 1e6f, "soft:5", stopped},
    };
    for (const auto& [pile, seconds, expectedPile, startedAt] : cases) {
        Install("inn", "wood:0", pile);
        Dispatch(DormitoryProductCompleted{"inn", seconds});
        // The stopped clock is DateTime::MaxValue(), and the trip through the save format checks
        // that this extreme value survives being written and read.
        const auto saved = FromJson<World>(ToJson(State(), JsonSettings::Save), JsonSettings::Save);
        EXPECT_EQ(Pile(), expectedPile);
        EXPECT_EQ(saved->Dormitories[0]->ProductionStartedAt, startedAt) << pile << " after " << seconds;
    }
}

// The counter gives what it has: corn:3 is served in full and one of the two meat, so meat:1 stays
// on the order and nothing is paid yet.
TEST_F(Economy, AnOrderIsServedInPartsAndPaidAtTheEnd) {
    draft.Npc = {Villager("a", "corn:3,meat:2"), Villager("b"), Villager("c"), Villager("d")};
    draft.Hunger = Share(Hunger{.Value = 0.5f});
    Install("counter", "corn:5,meat:1", "soft:70");
    const NpcOrderUpdated serve{"counter", "a", time.Current()};
    Dispatch(serve);
    EXPECT_EQ(TextOf(State()->FindNpc("a")->Order->Requests), "meat:1");
    EXPECT_EQ(Inputs(), "corn:2,meat:0");
    EXPECT_EQ(Pile(), "soft:70");

    // The last meat closes the order. Its soft:40 on top of 70 would be 110, but
    // CounterMaxSoftAmount holds the pile at 100. One of four villagers is now fed, and hunger's
    // value rises by a quarter, from 0.5 to 0.75.
    Dispatch(SinkUpdated{With(State()->Sinks[0], &Sink::Current, Goods("meat:1"))});
    Dispatch(serve);
    EXPECT_FALSE(State()->FindNpc("a")->Order);
    EXPECT_EQ(State()->FindNpc("a")->NextOrderAt, time.Current());
    EXPECT_EQ(Pile(), "soft:100");
    EXPECT_EQ(State()->Hunger->Value, 0.75f);

    const auto before = State();
    Dispatch(NpcOrderUpdated{"nowhere", "b"});
    EXPECT_EQ(State(), before);
    EXPECT_THAT(logger.Lines, ElementsAre(HasSubstr("Sink not found")));
}

// The value is the share of settlers who are not hungry: 2 of 8 give 1 - 2/8 = 0.75. Without
// settlers there is nothing to divide by and it is 1; with 5 hungry of 2 it is held at 0.
TEST_F(Economy, HungerStartsBetweenZeroAndOne) {
    const std::tuple<int, int, float> cases[] = {{8, 2, 0.75f}, {0, 2, 1}, {2, 5, 0}};
    for (const auto& [settlers, hungry, value] : cases) {
        draft.Npc = List<Npc>::Vector(settlers, Villager("a"));
        Open();
        Dispatch(HungerAdded{hungry});
        EXPECT_TRUE(State()->Hunger->Enabled);
        EXPECT_EQ(State()->Hunger->Value, value);
    }
}

// The villager named in ignoreNpc stays well, and so does the dog, which is not on that list.
TEST_F(Economy, ASicknessSparesSomeAndAnUnknownOneHealsAll) {
    draft.Npc = {Villager("a"), Villager("spared"), With(Villager("dog"), &Npc::Type, NpcType::Dog)};
    Dispatch(NpcSickUpdated{"flu"});
    EXPECT_THAT(Map(State()->Npc, &Npc::Sick), ElementsAre(SickType::Pneumonia, SickType::None, SickType::None));
    Dispatch(NpcSickUpdated{});
    EXPECT_THAT(Map(State()->Npc, &Npc::Sick), Each(SickType::None));
}

// The update leaves one entry for each configured collection, in the order of the config. A
// collection that requires no pieces has no rare one and gets None.
TEST_F(Economy, TheGuidedDropsEndWithTheRarePieceOneShort) {
    draft.Collections = Share(Collections{{Share(CollectionRares{"masks", CollectableType::MasksGreen})}});
    Dispatch(CollectionsRareTypeUpdate{});
    EXPECT_THAT(Map(State()->Collections->CollectionRares, &CollectionRares::CollectableType),
                ElementsAre(CollectableType::MasksGreen, CollectableType::None));

    Dispatch(CollectionNextIteration{"masks"});
    // The flag is read before each drop, so it is known to be down with two of the three pieces
    // in. Afterwards the set lacks only its rare green mask.
    for (const auto& piece : Goods("masksblack:1,masksblue:1,masksblack:1")) {
        EXPECT_FALSE(State()->Collections->TutorialDropsCompleted);
        Dispatch(CollectionItemAdded{piece});
    }
    EXPECT_EQ(TextOf(State()->Collections->IterationUserDrops), "masksblack:2,masksblue:1");
    Dispatch(CollectionNextIteration{"masks"});
    Dispatch(CollectionItemAdded{Goods("masksblue:1")[0]});
    EXPECT_TRUE(State()->Collections->TutorialDropsCompleted);
}

}  // namespace
}  // namespace Borea
