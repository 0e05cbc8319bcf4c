/*
 * Dispatches expedition actions to a store opened on a small drafted world and checks the state
 * that comes out. The fixture drafts a temporary world with goods and a quest under way; a test
 * may alter that draft before the store opens, and reads the outcome through the state or the
 * flattened list of objectives. Order matters, since an action works on the world that the one
 * before it left.
 */
#include "model/expeditions/ExpeditionExtensions.h"
#include "support/WorldRig.h"

namespace Borea {
namespace {

using namespace testing;

struct ExpeditionReducers : WorldRig {
    ExpeditionReducers() {
        Configure(R"({
          "enemies": {"entries": [{"id": "grey", "type": "wolf", "health": 5, "attack": "true:0:1", "escape": "true:1:9"}]},
          "progress": {"quests": [{"id": "iron", "actionType": "collect", "targetValue": "iron:3"}]}})");
        draft.Type = WorldType::Temporary;
        draft.Expedition = Share(Expedition{});
        draft.Character = Share(Character{.Collectables = Goods("wood:8,iron:1")});
        draft.Journal = Share(Journal{JournalState::Progress, "iron", "iron:1"});
    }

    std::vector<std::string> Objectives() const {
        return Map(AsObjectives(*State()->Expedition),
                   [](const auto& done) { return Format("{0}:{1}", done->UnsafeType(), done->Amount); });
    }
};

TEST_F(ExpeditionReducers, AWolfAttacksFleesAndDies) {
    Dispatch(EnemyAdded{"woods", "grey", EnemyType::Wolf});
    const std::string id = State()->Enemies[0]->Id;
    // Damage dealt, then the health and state expected after it. Health runs 5 - 3 = 2, 2 - 1 = 1,
    // and the last blow of 5 stops at 0 instead of going to -4.
    const std::tuple<int, int, EnemyState> hits[] = {
        {3, 2, EnemyState::Attack}, {1, 1, EnemyState::Escape}, {5, 0, EnemyState::Death}};
    for (const auto& [damage, health, state] : hits) {
        Dispatch(EnemyDamageUpdated{id, damage});
        EXPECT_EQ(State()->FindEnemy(id)->Health, health);
        EXPECT_EQ(State()->FindEnemy(id)->State, state);
    }
    EXPECT_THAT(Objectives(), ElementsAre("Wolf:1"));
}

TEST_F(ExpeditionReducers, ARespawnIsRemovedByInstanceAndAnAreaTakesItsEnemiesAlong) {
    const auto respawn = Share(EnemyAreaIndex{"grey"});
    Dispatch(EnemyAreaAdded{"woods"});
    Dispatch(EnemyAreaUpdated{"woods", respawn, UpdateType::Add});
    // The copy is equal in value but is another object, so the area keeps its index; the next
    // removal passes the original pointer and empties the list.
    Dispatch(EnemyAreaUpdated{"woods", Share(*respawn), UpdateType::Remove});
    EXPECT_THAT(State()->EnemyAreas[0]->Indices, SizeIs(1));
    Dispatch(EnemyAreaUpdated{"woods", respawn, UpdateType::Remove});
    EXPECT_THAT(State()->EnemyAreas[0]->Indices, IsEmpty());
    EXPECT_THAT(Map(State()->Character->Enemies, &EnemyIndex::Amount), ElementsAre(2));

    Dispatch(EnemyAdded{"woods", "grey"});
    Dispatch(EnemyAdded{"hills", "unknown"});
    Dispatch(EnemyAreaRemoved{"woods"});
    // The wolf in the woods would have 5 health from the configuration. What remains is the enemy
    // in the hills, whose id has no entry there and which therefore got 1.
    EXPECT_THAT(Map(State()->Enemies, &Enemy::Health), ElementsAre(1));
}

TEST_F(ExpeditionReducers, ObjectivesCountOnceAndOnlyOnAnExpedition) {
    const auto pine = Share(Hurdle{.Id = "pine-1", .Type = "Pine", .LatestHealth = 3});
    const auto smith = Share(Npc{.Id = "smith", .Type = NpcType::Smith, .State = NpcState::Delivered});
    draft.Hurdles = {pine};
    draft.Npc = {smith};
    const auto play = [&] {
        Open();
        for (int repeat = 0; repeat < 2; ++repeat) {
            // The second round sends the same end states again. The hurdle is already at 0 and the
            // smith already hidden, so neither counts twice.
            Dispatch(HurdleUpdated{With(pine, &Hurdle::LatestHealth, 0)});
            Dispatch(NpcUpdated{With(smith, &Npc::State, NpcState::Hidden)});
        }
        Dispatch(BlockerUnblocked{"Gate"});
    };
    play();
    EXPECT_THAT(Objectives(), ElementsAre("pine:1", "Smith:1", "gate:1"));
    draft.Type = WorldType::Default;
    play();
    EXPECT_THAT(Objectives(), IsEmpty());
    const Shared<World> home = State();
    Dispatch(BlockerUnblocked{"Gate"});
    EXPECT_EQ(State(), home) << "a blocker opened at home leaves the very same world";
}

TEST_F(ExpeditionReducers, AForcedEndMeetsEveryObjective) {
    // The objectives are filled in without any hurdle hit or goods gathered. The 8 wood held gives
    // way to the objective's 5 less the required 2, which is 3, while iron goes from 1 to 3 and so
    // also meets the quest's target.
    Dispatch(ExpeditionCompleted{Share(ExpeditionLevel{.Required = ExpeditionItemsConverter::Read("wood:2,pickaxe:1"),
                                                       .DestroyObjectives = {Destroyable::Of("pine", 4)},
                                                       .CollectObjectives = Goods("wood:5,iron:3,coal:1")})});
    EXPECT_THAT(Objectives(), ElementsAre("pine:4", "Wood:5", "Iron:3", "Coal:1"));
    EXPECT_EQ(Carried(), "wood:3,iron:3,coal:1");
    EXPECT_EQ(State()->Journal->CurrentValue, "iron:3");
    EXPECT_EQ(State()->Journal->State, JournalState::Complete);
}

}  // namespace
}  // namespace Borea
