/*
 * Checks the queries that combine a world's state with the game's parameters: the steps and
 * emissions of hurdles, the levels of upgrades and the open work of sinks. The Queries fixture
 * loads one small set of parameters and one world from JSON, and its helpers Pine and Upgrade
 * build a query on them for each check. Many entries in those texts are deliberately irregular, so
 * changing one shifts the numbers expected further down.
 */
#include <gmock/gmock.h>

#include "base/RecordJson.h"
#include "model/params/ParamsWrapper.h"
#include "model/queries/HurdleQuery.h"
#include "model/queries/SinkValueExtensions.h"
#include "model/queries/UpgradeQuery.h"
#include "model/world/World.h"
#include "support/ConsoleCapture.h"

namespace Borea {
namespace {

class Queries : public testing::Test {
protected:
    // The type is written "PINE" while the parameters say "Pine", so each use also relies on the
    // lookup ignoring case.
    HurdleQuery Pine(int health, List<int> emitted = {}, std::optional<int> startLevel = {}) const {
        const Hurdle pine{
            .Id = "p", .Type = "PINE", .StartLevel = startLevel, .LatestHealth = health, .EmitIndices = emitted};
        return {Share(pine), *_params};
    }

    UpgradeQuery Upgrade(UpgradeType type, std::string id = {}) const {
        return {type, std::move(id), _world, *_params};
    }

    // The first pine wins, which makes the base health 10 and not 99. Blank pieces in the lists
    // are skipped and take no index, so the emissions are 0 (wood 3), 1 (wood 1) and 2 (maple 2).
    // Two levels share the id "b", so id and type must both match.
    const Shared<ParamsWrapper> _params = FromJson<ParamsWrapper>(R"({
        "hurdles": {"values": [
            {"type": "Pine", "baseHealth": 10, "displayLevels": "0.6, ,0.3", "emitLevels": "0:wood:3,,0.5:wood:1,0.5:maple:2"},
            {"type": "pine", "baseHealth": 99}]},
        "tools": {"pickaxe": [{"level": 1}, {"level": 2, "baseDamage": 7}]},
        "bonfire": {"levels": [{"level": 1}]},
        "buildings": {"levels": [{"id": "a", "type": "dormitory", "level": 3}, {"id": "b", "type": "dormitory", "level": 2},
                                 {"id": "b", "type": "smithy", "level": 3}]}})");
    const Shared<World> _world = FromJson<World>(R"({
        "character": {"tools": [{"type": "pickaxe", "level": 2}]},
        "sources": [{"id": "logs", "unlocked": true}, {"id": "coal"}],
        "buildings": [{"id": "b", "type": "dormitory", "level": 2, "unlockType": "locked"},
                      {"id": "fire", "type": "bonfire", "level": 5, "unlockType": "idle"},
                      {"id": "smithy", "type": "smithy", "unlockType": "idle"}]})");
};

TEST_F(Queries, AHurdleStepsDownThroughItsLevels) {
    // In single precision 1 - 7/10 is just above 0.3 and 1 - 4/10 is exactly 0.6.
    const std::pair<int, int> levelByHealth[] = {{50, 2}, {10, 2}, {6, 2}, {5, 1}, {3, 1}, {2, 0}, {0, 0}};
    // The level is the number of thresholds, 0.6 and 0.3, that the remaining share reaches. Health
    // 6 meets both and gives 2, 5 meets only 0.3 and gives 1, and 2 meets none. Health above the
    // base stays at the top level.
    for (const auto& [health, level] : levelByHealth) EXPECT_EQ(Pine(health).DisplayLevel(), level) << health;
    EXPECT_NE(Pine(1).AbsoluteHealth(), 0.1f);
    // A hurdle that starts at level 1 has a base of 6, which is 0.6 of 10, so health 3 is half of
    // it. A start level beyond the list throws.
    EXPECT_EQ(Pine(3, {}, 1).BaseHealth(), 6);
    EXPECT_EQ(Pine(3, {}, 1).RelativeHealth(), 0.5f);
    EXPECT_THROW(Pine(3, {}, 7).BaseHealth(), InvalidOperationError);
    EXPECT_THROW(HurdleQuery(Share(Hurdle{.Type = "oak"}), *_params), InvalidOperationError);
}

TEST_F(Queries, EmissionsFallDueOnceAndInOrder) {
    const auto indices = [](const HurdleQuery& query) {
        return Join(query.Emits(), ",", [](const auto& emit) { return std::to_string(emit->Index); });
    };
    // An emission is due once the share has fallen to its threshold: 0.6 is still above 0.5, while
    // 0.5 releases both entries there.
    EXPECT_EQ(indices(Pine(6)), "");
    EXPECT_EQ(indices(Pine(5)), "1,2");
    // Index 1 was already emitted and is left out. The higher threshold comes first, so 2 (at 0.5)
    // precedes 0 (at 0).
    EXPECT_EQ(indices(Pine(0, {1})), "2,0");
    EXPECT_EQ(Pine(5, {1}).ToString(),
              "query(id:p, t:pine, h:5, abs:0.50, rel:0.50, base:10, dls:1, emits: emit(i:2, at:0.5, col:Maple=2))");
}

TEST(HurdleValue, EdgesOfItsTexts) {
    // An empty text is a valid list without thresholds, while an absent one throws in
    // DisplayLevels.
    EXPECT_EQ((HurdleValue{.DisplayLevelsText = "", .BaseHealth = 10000}.BaseHealthAt(0)), 10001);
    EXPECT_EQ(HurdleValue{.DisplayLevelsText = "0,1"}.DisplayLevelAt(0), 1);
    EXPECT_EQ(HurdleValue{.DisplayLevelsText = "0,1"}.DisplayLevelAt(1), 2);
    EXPECT_THROW(HurdleValue{}.DisplayLevels(), AbsentError);

    // Has to exist before the failing call, whose message it collects.
    const ConsoleCapture console;
    EXPECT_THROW(HurdleValue{.EmitLevelsText = "0.5:wood"}.EmitLevels(), FormatError);
    EXPECT_THAT(console.Errors, testing::ElementsAre("[Settings]: can't parse hurdle: 0.5:wood"));
}

TEST_F(Queries, UpgradesKnowTheirLevelAndNeighbours) {
    const auto pickaxe = Upgrade(UpgradeType::Pickaxe);
    EXPECT_EQ(pickaxe.Current().As<PickaxeLevel>()->BaseDamage, 7);
    EXPECT_EQ(pickaxe.PrevOpt()->Level, 1);
    EXPECT_FALSE(pickaxe.NextOpt());
    // The world holds no bow, so it counts as locked.
    EXPECT_FALSE(Upgrade(UpgradeType::Bow).Unlocked());
    // The world's bonfire is at level 5, but the parameters know only level 1, so no neighbour
    // below is found.
    EXPECT_FALSE(Upgrade(UpgradeType::Bonfire).PrevOpt());

    const auto dormitory = Upgrade(UpgradeType::Dormitory, "b");
    EXPECT_EQ(dormitory.Level(), 2);
    EXPECT_EQ(dormitory.Levels().Count(), 1);
    EXPECT_FALSE(dormitory.Unlocked());
    // Building "a" has parameters but does not stand in the world: it reports level 1 and counts
    // as unlocked.
    EXPECT_EQ(Upgrade(UpgradeType::Dormitory, "a").Level(), 1);
    EXPECT_TRUE(Upgrade(UpgradeType::Dormitory, "a").Unlocked());

    // Listing levels tolerates None; asking for its state does not.
    EXPECT_TRUE(Upgrade(UpgradeType::None).Levels().empty());
    EXPECT_THROW(Upgrade(UpgradeType::None).Level(), OutOfRangeError);
    EXPECT_THROW(Upgrade(UpgradeType::None).Unlocked(), OutOfRangeError);
}

TEST_F(Queries, ASinkHasWorkUntilOneOfItsObjectsIsUnlocked) {
    const auto hasWork = [&](const char* objects) { return CanBeUnlocked(Share(SinkValue{objects}), *_world); };
    EXPECT_TRUE(hasWork(""));
    // None of these ends the work: the bonfire does not count although it is idle, "b" is locked,
    // "unbuilt" is not in the world, the coal is not unlocked, and an npc is not looked up among
    // the buildings.
    EXPECT_TRUE(hasWork("building:fire,building:b,building:unbuilt,source:coal,npc:smithy"));
    EXPECT_FALSE(hasWork("building:fire,building:smithy"));
    // A third part does not hide the id: the logs are unlocked, so no work is left.
    EXPECT_FALSE(hasWork("source:logs:5"));
    EXPECT_FALSE(CanBeUnlocked(nullptr, *_world));
}

}  // namespace
}  // namespace Borea
