/*
 * Dispatches actions at a small fixed world and checks how the quest journal counts, completes and
 * hands over to the next quest. The fixture fills the params and the draft, StartLine puts a line
 * of two quests on top and opens it, and the tests read the outcome back from State(). With the
 * second quest active at once, counting starts from nothing; completing the first one shows what a
 * new quest finds already done. The last test applies a world event instead and checks hunger,
 * buildings, settlers and an obstacle.
 */
#include "support/WorldRig.h"

namespace Borea {
namespace {

using namespace testing;

Shared<Npc> Settler(std::string id, NpcState state) {
    return Share(Npc{.Id = std::move(id), .State = state, .Locality = LocalityType::Home});
}

// The type is in lower case while the quests name Rock, so the rows that count these hurdles also
// need a match that ignores case.
Shared<Hurdle> Rock(std::string id, int health) {
    return Share(Hurdle{.Id = std::move(id), .Type = "rock", .LatestHealth = health});
}

// With UpdateType::Remove the same action takes goods away: that feeds a use quest, while a
// collect quest must not move.
IAction Gain(std::string_view goods, UpdateType update = UpdateType::Add) {
    return InventoryUpdated{InventoryType::Character, update, {}, Goods(goods)};
}

// The building is always dormitory-2, so a quest for dormitory-1 has to stay where it was.
IAction Raise(BuildingState state, int level = 1) {
    return BuildingUpdated{Share(Building{"dormitory-2", BuildingType::Dormitory, state, level})};
}

// Current is the sink's whole content, not what was just added. Deliver("wood:2") and then
// Deliver("wood:3") move a sell quest by 2 and then by 1, to wood:3 and not wood:5.
IAction Deliver(std::string_view goods) {
    return SinkUpdated{Share(Sink{.Id = "site", .Current = Goods(goods)})};
}

struct QuestReducers : WorldRig {
    QuestReducers() {
        Configure(R"({
          "tools": {"pickaxe": [{"level": 1}, {"level": 2}]},
          "buildings": {"values": [{"id": "counter", "buildingType": "counter"}]},
          "factories": {"values": [{"id": "sawmill", "amount": 2, "requiredCollectables": "wood:3"}]}})");
        draft.Locality = LocalityType::Home;
        draft.Character =
            Share(Character{.Collectables = Goods("wood:4"), .Tools = {Share(Tool{ToolType::Pickaxe, 1})}});
        draft.Buildings = {Share(Building{"dormitory-2", BuildingType::Dormitory, BuildingState::Broken, 1})};
        // Only a is delivered already, which is why delivering b alone brings the quest for a,b,c
        // to 2.
        draft.Npc = {Settler("a", NpcState::Delivered), Settler("b", NpcState::Frozen), Settler("c", NpcState::Frozen)};
        draft.Hurdles = {Rock("one", 5), Rock("two", 5)};
        draft.EnemyAreas = {Share(EnemyArea{"woods"})};
        // Gives a new use quest its wood:7: the 5 planks in the source make two full batches of 2,
        // at 3 wood each, and 1 wood lies in the sink, so 6 + 1. The fifth plank fills no batch
        // and adds nothing.
        draft.Sinks = {Share(Sink{.Id = "sawmill-append-sink", .Current = Goods("wood:1")})};
        draft.Sources = {Share(Source{.Id = "sawmill-source", .Value = Goods("plank:5")[0]})};
    }

    /// Starts a line of a first quest with rewards and then the one given as "action targetType target".
    void StartLine(std::string_view quest, std::string activeId) {
        // The target is the third word, so it must not contain a space; several settlers are
        // joined by commas.
        const auto words = Split(quest, ' ');
        // Copying the present params keeps the tools, buildings and factories from the
        // constructor; only the quest line is replaced.
        ParamsWrapper next = *params.Value;
        next.Progress = Share(ProgressWrapper{{
            Share(QuestValue{.Id = "first", .ActionType = ActionType::Talk, .Rewards = Goods("soft:5,wood:20,hard:0")}),
            Share(QuestValue{.Id = "second",
                             .ActionType = ParseEnum<ActionType>(words[0]),
                             .TargetValueType = ParseEnum<TargetValueType>(words[1]),
                             .TargetValue = words[2]}),
        }});
        params.Value = Share(next);
        draft.Journal = Share(Journal{JournalState::Start, std::move(activeId)});
        Open();
    }

    // Trimming drops the space that an empty CurrentValue leaves, so "Start" means no count was
    // written, while "Start 0" means a count of zero.
    std::string Progress() const {
        return std::string{Trim(Format("{0} {1}", State()->Journal->State, State()->Journal->CurrentValue))};
    }
};

TEST_F(QuestReducers, EachChangeAdvancesOnlyTheQuestItServes) {
    const auto respawn = Share(EnemyAreaIndex{});
    const IAction kill = EnemyAreaUpdated{"woods", respawn, UpdateType::Add};
    const IAction catchFish = TransportUpdated{TransportType::Boat, UpdateType::Add, Goods("aquatic:2")[0]};
    // Two entries of the same goods in one update do not add up: from wood:7, an update of 2 and 1
    // ends at 8, while 3 and 1 completes at 10 with the first. Levels must match exactly, so a
    // pickaxe of level 7 leaves a quest for level 2 open. A hurdle counts once, on reaching zero
    // health: 1, 0 and -3 for the same rock give Rock:1.
    const struct {
        const char* Quest;
        std::vector<IAction> Actions;
        const char* Expected;
    } cases[] = {
        {"collect collectable wood:10", {Gain("wood:7"), Gain("stone:9"), Gain("wood:2")}, "Start wood:9"},
        {"collect collectable wood:10", {Gain("wood:7"), Gain("wood:3"), Gain("wood:5")}, "Complete wood:10"},
        {"collect collectable wood:10", {Gain("wood:7"), Gain("wood:2,wood:1")}, "Start wood:8"},
        {"collect collectable wood:10", {Gain("wood:7"), Gain("wood:3,wood:1")}, "Complete wood:10"},
        {"collect collectable wood:10", {Gain("wood:2", UpdateType::Remove)}, "Start"},
        {"collect collectable aquatic:2", {catchFish, catchFish}, "Complete aquatic:4"},
        {"use collectable wood:3", {Gain("wood:1", UpdateType::Remove), Deliver("wood:2")}, "Complete wood:3"},
        {"sell collectable wood:9", {Deliver("wood:2"), Deliver("wood:3")}, "Start wood:3"},
        {"use sink site", {Gain("wood:1", UpdateType::Remove), Deliver("wood:2"), SinkCompleted{"other"}}, "Start"},
        {"use sink site", {SinkCompleted{"site"}}, "Complete"},
        {"take tool bow", {ToolAdded{ToolType::Bow, 1}}, "Complete"},
        {"take tool pickaxe", {ToolAdded{ToolType::Pickaxe, 1}, ToolAdded{ToolType::Bow, 1}}, "Start"},
        {"upgrade level pickaxe::2", {ToolUpdated{ToolType::Pickaxe, 2}}, "Complete"},
        {"upgrade level pickaxe::2", {ToolUpdated{ToolType::Pickaxe, 7}}, "Start"},
        {"upgrade level dormitory:dormitory-2:2", {Raise(BuildingState::Active, 2)}, "Complete"},
        {"upgrade level dormitory:dormitory-1:2", {Raise(BuildingState::Active, 2)}, "Start"},
        {"build building dormitory-2", {Raise(BuildingState::Active)}, "Start"},
        {"build building dormitory-2", {Raise(BuildingState::Idle)}, "Complete"},
        {"activate building dormitory-2", {Raise(BuildingState::Active)}, "Complete"},
        {"repair building dormitory-2", {Raise(BuildingState::Locked)}, "Complete"},
        {"deliver npc a,b,c", {NpcUpdated{Settler("b", NpcState::Delivered)}}, "Start 2"},
        {"rescue npc a,b", {NpcUpdated{Settler("b", NpcState::Delivered)}}, "Start"},
        {"rescue npc a,b", {NpcUpdated{Settler("b", NpcState::Idle)}}, "Complete 2"},
        {"destroy hurdle Rock:2",
         {HurdleUpdated{Rock("one", 1)}, HurdleUpdated{Rock("one", 0)}, HurdleUpdated{Rock("one", -3)}},
         "Start Rock:1"},
        {"destroy hurdle crate:1",
         {HurdleUpdated{Rock("one", 0)}, HurdleUpdated{Rock("two", 0), {"crate"}}},
         "Complete crate:1"},
        {"slain enemy wolf:2", {kill, EnemyAreaUpdated{"woods", respawn, UpdateType::Remove}}, "Start none:1"},
        {"slain enemy wolf:2", {kill, kill}, "Complete none:2"},
        {"talk npc a,b", {TalkCompleted{"c"}}, "Start"},
        {"talk npc a,b", {TalkCompleted{"b"}}, "Complete"},
        {"trigger transport boat", {TriggerCompleted{"Boat"}}, "Complete"},
    };
    for (const auto& row : cases) {
        // The second quest is active from the outset, so neither the wood already carried nor the
        // first quest's rewards enter its count.
        StartLine(row.Quest, "second");
        for (const IAction& action : row.Actions) Dispatch(action);
        EXPECT_EQ(Progress(), row.Expected) << row.Quest;
    }
}

TEST_F(QuestReducers, ANewQuestStartsWithWhatTheWorldHadBeforeTheRewards) {
    // The first quest pays wood:20, yet collecting starts at the 4 carried before it, not at 24. A
    // start value is cut to the target, so 4 wood against wood:3 completes as wood:3. A settler
    // the world lacks is not waited for: "a,missing" is complete at 1.
    const std::pair<const char*, const char*> cases[] = {
        {"collect collectable wood:10", "Start wood:4"},
        {"collect collectable wood:3", "Complete wood:3"},
        {"use collectable wood:9", "Start wood:7"},
        {"sell collectable saw:1", "Start saw:0"},
        {"take tool pickaxe", "Complete"},
        {"take tool bow", "Start"},
        {"build building dormitory-2", "Complete"},
        {"repair building dormitory-2", "Start"},
        {"upgrade level pickaxe::1", "Complete"},
        {"upgrade level dormitory:dormitory-2:1", "Start"},
        {"deliver npc a,missing", "Complete 1"},
        {"rescue npc a", "Start 0"},
        {"destroy hurdle Rock:3", "Start 2"},
        {"trigger locality home", "Complete"},
        {"trigger transport boat", "Start"},
    };
    for (const auto& [quest, expected] : cases) {
        StartLine(quest, "first");
        Dispatch(JournalUpdated{JournalState::Complete});
        EXPECT_EQ(Progress(), expected) << quest;
    }
}

TEST_F(QuestReducers, OnlyAnUnforcedCompletionRewardsAndMovesOn) {
    StartLine("take tool pickaxe", "first");
    // The true forces the completion, after which the first quest is still the active one and
    // nothing is reported.
    Dispatch(JournalUpdated{JournalState::Complete, true});
    EXPECT_EQ(State()->Journal->ActiveQuestId, "first");
    EXPECT_THAT(analytics.Lines, IsEmpty());

    Dispatch(JournalUpdated{JournalState::Complete});
    EXPECT_EQ(Carried(), "wood:24");
    EXPECT_EQ(TextOf(State()->Collectables), "soft:5,hard:0");
    // hard:0 is entered among the collectables but sends no resourceReceived line. The last
    // levelCompleted belongs to the second quest: its pickaxe is already in hand, so it completes
    // as soon as it starts.
    EXPECT_THAT(analytics.Lines, ElementsAre("levelCompleted", "resourceReceived soft:5 Journal",
                                             "resourceReceived wood:20 Journal", "levelStarted", "levelCompleted"));

    Dispatch(JournalUpdated{JournalState::Complete});
    EXPECT_EQ(State()->Journal->ActiveQuestId, "");
    EXPECT_EQ(Progress(), "Start");
}

TEST_F(QuestReducers, AnEventFeedsBreaksAndFreezes) {
    draft.Buildings = {Share(Building{"fire", BuildingType::Bonfire, BuildingState::Active}),
                       Share(Building{"smithy", BuildingType::Smithy, BuildingState::Active})};
    draft.Obstacles = {Share(Obstacle{"pass"})};
    // This settler has a location and an order so that freezing can be seen to clear both.
    draft.Npc = {Share(Npc{.Id = "a", .CurrentLocationId = "smithy", .Order = Share(NpcOrderIndex{})}),
                 Settler("b", {})};
    // An npc entry without a state freezes the settler, and one with a state sets that state. For
    // buildings the type decides: the bonfire turns Idle, the smithy Broken. No obstacle is called
    // none, and that entry must pass without an error.
    Dispatch(EventApplied{Share(
        EventValue{.ValuesString =
                       "npc:a,npc:b:hidden,custom:hunger,building:fire,building:smithy,obstacle:pass,obstacle:none"})});

    EXPECT_EQ(State()->Hunger->Value, 1);
    EXPECT_EQ(State()->Obstacles[0]->Type, ObstacleType::Avalanche);
    EXPECT_THAT(Map(State()->Buildings, &Building::State), ElementsAre(BuildingState::Idle, BuildingState::Broken));
    EXPECT_THAT(Map(State()->Npc, &Npc::State), ElementsAre(NpcState::Frozen, NpcState::Hidden));
    EXPECT_FALSE(State()->FindNpc("a")->Order);
    EXPECT_EQ(State()->FindNpc("a")->CurrentLocationId, "");
}

}  // namespace
}  // namespace Borea
