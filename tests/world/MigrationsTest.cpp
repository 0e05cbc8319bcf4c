/*
 * Stores a world and player properties as an older release saved them, runs the migration service
 * over them and checks the upgraded result. The stored list of finished actions decides what runs:
 * a save of release 13 starts with the action of 14. Each test gives the old JSON and then reads
 * the state, the properties or the short texts made by the helpers. Every upgrade is started
 * twice, and the teardown checks the stored record, so an action that runs again or logs something
 * fails whichever test it happens in.
 */
#include "framework/migrate/DefaultMigrateService.h"
#include "support/WorldRig.h"
#include "world/migrations/Version11MigrateAction.h"
#include "world/migrations/Version12MigrateAction.h"
#include "world/migrations/Version13MigrateAction.h"
#include "world/migrations/Version14MigrateAction.h"
#include "world/migrations/Version15MigrateAction.h"
#include "world/migrations/Version16MigrateAction.h"

namespace Borea {
namespace {

using namespace testing;
using enum ExpeditionLevelState;

// The order of the quests matters as much as their ids, because what an upgrade grants depends on
// how far the player has come. Counted from zero, "build-mine" is 0, "talk-mayor-3" is 2,
// "sell-fossil-1" is 5 and "last" is 6. Moving a quest changes what the tests below expect.
struct Migrations : WorldRig {
    Migrations() {
        Configure(R"({
          "params": {"default": {"BootstrapSpeedPotionValue": 3, "ShopEnableAfterQuestIndex": 1, "EntryOffersAfterQuestIndex": 9}},
          "character": {"speeds": [{"type": "boat", "value": 4}],
                        "boosters": [{"type": "powerful", "afterQuestId": "build-mine"}, {"type": "speed", "factor": 1.5}]},
          "progress": {"sicks": [{"id": "belly", "type": "indigestion"}], "quests": [
            {"id": "build-mine"}, {"id": "collect-goldOre-1", "targetValue": "goldore:5"}, {"id": "talk-mayor-3"},
            {"id": "use-potionSpeed-1"}, {"id": "talk-shaman-save-FS-2"}, {"id": "sell-fossil-1"}, {"id": "last"}]},
          "npc": {"entries": [{"type": "villager"}]},
          "sinks": {"values": [{"id": "site", "requiredValues": "wood:7"}]},
          "buildings": {"values": [{"id": "train", "buildingType": "train"}, {"id": "potions", "buildingType": "potions_factory"},
                                   {"id": "pier", "buildingType": "pier"}, {"id": "tent", "buildingType": "archaeological_tent"}]},
          "trader": {"values": [{"id": "saw-offer", "collectable": "saw:1"}, {"id": "sickle-offer", "tool": "sickle:2"}]},
          "expeditions": {
            "levels": [{"locality": "mines", "level": 1, "unlockQuestId": "build-mine"},
                       {"locality": "mines", "level": 2, "unlockQuestId": "talk-mayor-3"},
                       {"locality": "mines", "level": 3, "unlockQuestId": "last"}],
            "quests": [{"id": "miners", "locality": "mines", "targetType": "resque"},
                       {"id": "chest", "locality": "mines", "targetType": "quest"}]}})");
    }

    // The ids must equal those the actions record for themselves, since they mark an upgrade as
    // done: release 11 gives "0.11.x-default-migrate-action".
    static std::string ActionId(int release) { return Format("0.{0}.x-default-migrate-action", release); }

    /// Stores what that release saved, with the record of its own upgrades, and starts the current one twice.
    void UpgradeFrom(int release, std::string_view world, std::string_view properties) {
        // Release 10 leaves the record empty, so all six actions run; release 14 lists 11 to 14,
        // so only 15 and 16 do. Everything has to be stored before Start(), which reads it.
        auto results = MigrateResultsWrapper::Default();
        for (int done = 11; done <= release; ++done) results = AppendSafe(results, {.ActionId = ActionId(done)});
        storage.SetOneAsync(DefaultMigrateService::StorageKey, results).Forget();
        worlds.PersistAsync(FromJson<World>(world, JsonSettings::Save)).Forget();
        user.UpdateAsync(FromJson<Properties>(properties, JsonSettings::Save)).Forget();

        Start();
        const auto upgraded = State();
        // The second start finds every action recorded and must leave the world as it was. An
        // action that added a person or granted goods again would show here.
        Start();
        EXPECT_EQ(State(), upgraded);
    }

    void Start() {
        // The service and its actions are built anew on every call, so a second start can know of
        // the first only through what the fixture's storage and services hold. The list runs from
        // the oldest release to the newest, the order the teardown expects in the record, and
        // later actions build on what earlier ones have changed.
        const ServiceCollection<IMigrateAction> actions{{
            std::make_shared<Version11MigrateAction>(logger, user, worlds),
            std::make_shared<Version12MigrateAction>(logger, user, params, worlds),
            std::make_shared<Version13MigrateAction>(logger, user, params, worlds),
            std::make_shared<Version14MigrateAction>(logger, user, params, worlds),
            std::make_shared<Version15MigrateAction>(logger, user, params, worlds, storage),
            std::make_shared<Version16MigrateAction>(logger, user, params, worlds, expeditions),
        }};
        DefaultMigrateService{environment, logger, storage, actions}.InitializeAsync().Forget();
        // The store is taken only after the migration, so State() shows the upgraded world and not
        // the one that was saved.
        store = worlds.InflateAsync().Result();
    }

    // Runs after every test: whatever the starting release, each of the six ids must be in the
    // record once and in order, and nothing may have been logged.
    void TearDown() override {
        const auto attempts = storage.GetOneAsync<MigrateResultsWrapper>(DefaultMigrateService::StorageKey).Result();
        EXPECT_THAT(Map(attempts->Results, &MigrateActionResult::ActionId),
                    ElementsAreArray(Map(std::array{11, 12, 13, 14, 15, 16}, ActionId)));
        EXPECT_THAT(logger.Lines, IsEmpty());
    }

    // Gives the quest id, the journal's state and the current value in one text; a missing value
    // leaves the end empty, as in "build-mine|Complete|".
    std::string Quest() const {
        const Journal& journal = *State()->Journal;
        return Format("{0}|{1}|{2}", journal.ActiveQuestId, journal.State, journal.CurrentValue);
    }

    // The record is the position of a locality in the list of expeditions, not a level number.
    std::vector<ExpeditionLevelState> LevelStates(int record = 0) const {
        return Map(Props()->Expeditions[record]->Levels, &ExpeditionLevelIndex::State);
    }
};

TEST_F(Migrations, From10) {
    UpgradeFrom(10, R"({"id": "home", "journal": {}, "character": {"tools": [{"type": "sickle", "level": 2}]},
                        "aufeises": [{"id": "pond"}], "aufeisesHurdles": [{"id": "block"}]})",
                R"({"expeditions": [{"locality": "forest_steams", "level": 1, "completed": true},
                                    {"locality": "mountain_pass", "level": 1, "viewed": true},
                                    {"locality": "forest_steams", "level": 2}, {"locality": "forest_steams", "level": 3},
                                    {"locality": "mountain_pass", "level": 2}]})");
    // An empty journal gets its quest from the first upgrade that runs, and the later ones leave
    // it alone. Hence the tests from 10, 11, 13 and 15 each end on a different quest.
    EXPECT_EQ(Quest(), "build-mine|Complete|");
    // The character already owns a sickle of level 2, which is what "sickle-offer" sells, so the
    // offer counts as traded.
    EXPECT_THAT(State()->Trader->TradedIds, ElementsAre("sickle-offer"));
    EXPECT_THAT(State()->AufeisHurdles, IsEmpty());
    // The old list had one entry for each level; now the levels are gathered under their locality,
    // five entries into two records. A completed level 1 unlocks level 2 and leaves level 3
    // locked, while a level 1 that was merely viewed unlocks nothing.
    EXPECT_EQ(Props()->Expeditions[0]->Locality, LocalityType::ForestSteams);
    EXPECT_THAT(LevelStates(0), ElementsAre(Completed, Unlocked, Locked));
    EXPECT_THAT(LevelStates(1), ElementsAre(Viewed, Locked));
}

TEST_F(Migrations, From11) {
    UpgradeFrom(11, R"({"id": "home", "journal": {}, "character": {}, "hunger": {"permanent": true},
                        "npc": [{"id": "ann", "type": "villager"}], "obstacles": [{"id": "snow"}]})",
                R"({"playedCutscenes": ["braking-train", "intro", "braking-train"]})");
    // The counter starts at zero in the type of the quest's target, goldore:5, so that later
    // progress has something to add to.
    EXPECT_EQ(Quest(), "collect-goldOre-1|Complete|goldore:0");
    // The old mark of permanent hunger turns into a sickness of the villagers.
    EXPECT_EQ(State()->FindNpc("ann")->Sick, SickType::Indigestion);
    EXPECT_EQ(State()->Obstacles[0]->Type, ObstacleType::Base);
    // Both copies of "braking-train" go, not just the repeated one, and other cutscenes stay.
    EXPECT_THAT(Props()->PlayedCutscenes, ElementsAre("intro"));
}

TEST_F(Migrations, From12) {
    UpgradeFrom(12, R"({"id": "home", "marked": true, "journal": {"activeQuestId": "build-mine"}, "character": {},
                        "sinks": [{"id": "site"}], "sources": [{"id": "logs"}],
                        "npc": [{"id": "ann", "state": "frozen", "frozenState": "roped"}, {"id": "bob", "type": "train_stocker"}],
                        "trader": {"tradedItems": [{"type": "saw", "amount": 1}, {"type": "saw", "amount": 9}],
                                   "activeItems": [{"collectable": {"type": "saw", "amount": 1}}, {"id": "kept"}, {}]}})",
                R"({"expeditions": [{"id": "MountainCamp"}]})");
    // The save knew a single place, so the world's mark becomes an entry for home, and sinks and
    // sources without a locality are put there too.
    EXPECT_THAT(State()->LocalitiesMarked, ElementsAre(LocalityType::Home));
    EXPECT_EQ(State()->FindSink("site")->Locality, LocalityType::Home);
    EXPECT_EQ(State()->FindSource("logs")->Locality, LocalityType::Home);
    // The finer frozenState takes the place of the general state.
    EXPECT_EQ(State()->FindNpc("ann")->State, NpcState::Roped);
    // The location is the id of the configured building whose type is train.
    EXPECT_EQ(State()->FindNpc("bob")->CurrentLocationId, "train");
    // Old trades are matched to offers by type and amount: saw:1 is "saw-offer", while saw:9 fits
    // no offer and is dropped. Among the active items an id that is already there is kept even if
    // no offer bears it, and the entry with neither id nor goods goes.
    EXPECT_THAT(State()->Trader->TradedIds, ElementsAre("saw-offer"));
    EXPECT_THAT(Map(State()->Trader->ActiveItems, &TradeItem::Id), ElementsAre("saw-offer", "kept"));
    EXPECT_EQ(Props()->Expeditions[0]->Locality, LocalityType::MountainCamp);
}

TEST_F(Migrations, From13) {
    UpgradeFrom(
        13, R"({"id": "home", "journal": {}, "character": {}, "npc": [{"id": "ann", "state": "hungry"}],
                        "trader": {"activeItems": [{"id": "a"}, {"tool": {"type": "sickle", "level": 2}}, {"id": "c"}]}})",
        R"({"expeditions": [{"locality": "mines"}], "expeditionQuests": [{"id": "miners"}, {"id": "chest"}, {"id": "gone"}]})");
    EXPECT_EQ(Quest(), "talk-mayor-3|Start|");
    EXPECT_EQ(State()->FindNpc("ann")->State, NpcState::Idle);
    EXPECT_EQ(State()->FindBuilding("exit-point-varada")->State, BuildingState::Active);
    // The entry without an id is matched by its tool, sickle of level 2, and ends up behind those
    // that had one.
    EXPECT_THAT(Map(State()->Trader->ActiveItems, &TradeItem::Id), ElementsAre("a", "c", "sickle-offer"));
    EXPECT_EQ(State()->FindNpc("potion-maker")->State, NpcState::Frozen);
    // This quest comes before "use-potionSpeed-1", so no potions are granted; the test from 14
    // stands past it and gets 3.
    EXPECT_THAT(State()->Collectables, IsEmpty());
    // The loose quests move into the record of their locality. "gone" is not in the config, and
    // "miners", which differs from "chest" only in its target type, is not carried over either.
    EXPECT_THAT(Map(Props()->Expeditions[0]->Quests, &ExpeditionQuestIndex::Id), ElementsAre("chest"));
}

TEST_F(Migrations, From14WithoutDevelopSettings) {
    UpgradeFrom(14, R"({"id": "home", "journal": {"activeQuestId": "sell-fossil-1"}, "character": {},
                        "sinks": [{"id": "site"}], "sources": [{"id": "logs"}],
                        "npc": [{"id": "villager-7.1"}, {"id": "ann", "buildingId": "inn"}]})",
                R"({"powerfulPickaxeIndex": {"active": true}})");
    EXPECT_EQ(TextOf(State()->Collectables), "potionspeed:3");
    // The saved sink had no required goods and takes them from the config.
    EXPECT_EQ(TextOf(State()->FindSink("site")->Required), "wood:7");
    EXPECT_TRUE(State()->FindSource("logs")->Unlocked);
    // The villager with the numbered id is removed, and the two new people are added behind those
    // who stay.
    EXPECT_THAT(Map(State()->Npc, &Npc::Id), ElementsAre("ann", "potion-maker", "archaeologist"));
    EXPECT_EQ(State()->FindNpc("ann")->Building->Id, "inn");
    EXPECT_EQ(State()->FindNpc("potion-maker")->Position, (Point3{34.17f, 0, 0.85f}));
    EXPECT_EQ(State()->FindBuilding("potions")->State, BuildingState::Active);
    EXPECT_EQ(State()->FindBuilding("tent")->State, BuildingState::Locked);

    // The old pickaxe record becomes the powerful booster and stays active; the speed booster is
    // enabled but not running.
    EXPECT_THAT(Map(Props()->Boosters, &BoosterIndex::Enabled), ElementsAre(true, true));
    EXPECT_THAT(Map(Props()->Boosters, &BoosterIndex::Active), ElementsAre(true, false));
    EXPECT_EQ(Props()->DevelopSettings->BoosterSpeedFactor, 1.5f);
    // The active quest has index 5, which is past the 1 set for the shop but short of the 9 set
    // for the entry offers.
    EXPECT_TRUE(Props()->ParamsIndex->ShopEnabled);
    EXPECT_FALSE(Props()->ParamsIndex->EntryOffersEnabled);
}

TEST_F(Migrations, From15WithAFinishedJournal) {
    UpgradeFrom(
        15, R"({"id": "home", "journal": {"currentValue": "wood:1"}, "character": {}, "obstacles": [{"id": "snow"}]})",
        R"({"developerSettings": {}, "expeditions": [{"locality": "mines",
                      "levels": [{"level": 1, "state": "locked"}, {"level": 3, "state": "unlocked"}]}]})");
    // A journal with a leftover value but no active quest is taken as finished: it goes on with a
    // new quest, and the old wood:1 is cleared.
    EXPECT_EQ(Quest(), "talk-shaman-save-FS-2|Start|");
    EXPECT_EQ(State()->FindBuilding("pier")->State, BuildingState::Locked);
    EXPECT_TRUE(State()->Obstacles[0]->Clean);
    EXPECT_FALSE(State()->Character->HasTool(ToolType::DigShovel));
    // Level 2 was not in the save and is put in its place as locked. Level 1, whose quest lies
    // behind, turns from locked to viewed, and level 3 keeps its unlocked state although its quest
    // "last" is still ahead.
    EXPECT_THAT(LevelStates(), ElementsAre(Viewed, Locked, Unlocked));
    EXPECT_EQ(Props()->DevelopSettings->BoatSpeed, 4);
}

TEST_F(Migrations, From15PastTheArchaeologist) {
    UpgradeFrom(15, R"({"id": "home", "journal": {"activeQuestId": "last"}, "character": {},
                        "trader": {"tradedTools": [{"type": "dig_shovel", "level": 1}]}})",
                "{}");
    // With "last" active the archaeologist's quest is over, so he stands idle, and the shovel
    // moves from the trader's list to the character instead of being in both.
    EXPECT_EQ(State()->FindNpc("archaeologist")->State, NpcState::Idle);
    EXPECT_TRUE(State()->Character->HasTool(ToolType::DigShovel));
    EXPECT_THAT(State()->Trader->TradedTools, IsEmpty());
}

}  // namespace
}  // namespace Borea
