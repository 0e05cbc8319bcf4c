/*
 * Checks the rules for enemies as plain calls on hand-made entries, without a scene or a running
 * game. Wolf builds the common entry, whose behaviours are given as texts with colons and commas;
 * a test replaces or empties one of them to see what the rules make of it. The expected values
 * follow from the numbers in the entry, such as its health of 100.
 */
#include <gmock/gmock.h>

#include "expeditions/enemies/EnemyRules.h"

namespace Borea {
namespace {

EnemyEntry Wolf(std::string attack = "true:0:1.1", std::string escape = "true:30:4", std::string detect = "true:3") {
    return EnemyEntry{.Id = "wolf",
                      .Type = EnemyType::Wolf,
                      .Health = 100,
                      .AttackText = std::move(attack),
                      .EscapeText = std::move(escape),
                      .DetectText = std::move(detect),
                      .PoisesText = "0.5:1,0.2:2"};
}

TEST(EnemyRules, StaggerAtEachThresholdOnceInOrder) {
    struct Case {
        int PoiseIndex;
        int Health;
        std::optional<int> Armed;
    };
    // The shares 0.5 and 0.2 of 100 health put the thresholds at 50 and 20. PoiseIndex is the next
    // one due, so at health 10 index 0 arms the first, and the second has to wait for a call with
    // index 1.
    for (const auto& [poiseIndex, health, armed] : std::vector<Case>{
             {0, 60, std::nullopt},  // above half
             {0, 45, 0},
             {0, 10, 0},  // crossing both arms only the first
             {1, 10, 1},  // the next hit arms the second
             {1, 45, std::nullopt},
             {2, 5, std::nullopt},  // all passed
         }) {
        EXPECT_EQ(EnemyRules::PoiseToArm(Wolf(), poiseIndex, health), armed) << poiseIndex << " at " << health;
    }
    EnemyEntry calm = Wolf();
    calm.PoisesText = "";
    EXPECT_EQ(EnemyRules::PoiseToArm(calm, 0, 1), std::nullopt);
}

TEST(EnemyRules, DetectionAttacksUntilTheHealthToFlee) {
    // The wolf flees at 30, that health included. An empty text has the same effect as one that
    // says false, and with detection off neither attack nor escape is chosen.
    EXPECT_EQ(EnemyRules::DetectedState(Wolf(), 50), EnemyState::Attack);
    EXPECT_EQ(EnemyRules::DetectedState(Wolf(), 30), EnemyState::Escape);
    EXPECT_EQ(EnemyRules::DetectedState(Wolf("true:0:1", ""), 10), EnemyState::Attack);
    EXPECT_EQ(EnemyRules::DetectedState(Wolf("", "true:30:4"), 50), EnemyState::None);
    EXPECT_EQ(EnemyRules::DetectedState(Wolf("false:0:1", "false:30:4"), 10), EnemyState::None);
    EXPECT_EQ(EnemyRules::DetectedState(Wolf("true:0:1", "true:30:4", "false:3"), 50), EnemyState::None);
}

TEST(EnemyRules, FleeAwayFromTheCharacterWithinTheBox) {
    // The wolf at 2 in a box from -5 to 5, the character to its left: from 2 + 4 = 5 (clamped at the edge) to 5.
    EXPECT_FLOAT_EQ(EnemyRules::FleeCoordinate(2, 0, 4, -5, 5, 0), 5);
    // The wolf at 0 flees left from a character at 1. The last argument leads from the nearest
    // point, -2, to the edge, -5, so 0.5 gives -3.5.
    EXPECT_FLOAT_EQ(EnemyRules::FleeCoordinate(0, 1, 2, -5, 5, 0), -2);
    EXPECT_FLOAT_EQ(EnemyRules::FleeCoordinate(0, 1, 2, -5, 5, 1), -5);
    EXPECT_FLOAT_EQ(EnemyRules::FleeCoordinate(0, 1, 2, -5, 5, 0.5f), -3.5f);
    EXPECT_FLOAT_EQ(EnemyRules::ChaseLength(1.1f), 1.25f);
    EXPECT_FLOAT_EQ(EnemyRules::ChaseLength(1), 1);
}

TEST(EnemyRules, AreasCountPendingRespawnsAndOnlyTheirOwnEnemies) {
    const EnemyAreaEntry entry{.Id = "pack", .Level = 1, .MaxCount = 3, .EnemyIdsText = "wolf"};
    const auto pending = Share(EnemyAreaIndex{"wolf", {}});
    const EnemyArea area{"pack", List<EnemyAreaIndex>{pending}};
    World::Builder world;
    world.Enemies = List<Enemy>{Share(Enemy{.Id = "a", .AreaId = "pack"}), Share(Enemy{.Id = "b", .AreaId = "other"})};
    // Of three places, one is held by the pending respawn and one by enemy a; b belongs to another
    // area, so 3 - 1 - 1 = 1 is missing.
    EXPECT_EQ(EnemyRules::MissingCount(entry, area, *world.Build()), 1);

    const EnemiesWrapper enemies{.Entries = List<EnemyEntry>{Share(Wolf())},
                                 .Areas = List<EnemyAreaEntry>{Share(entry)}};
    EXPECT_EQ(EnemyRules::FindAreaEntry(enemies, "pack", 2), nullptr);
    // Each call clears the obstacle named by the one before, until the empty answer says that
    // nothing stands in the way.
    EXPECT_EQ(EnemyRules::WhyEmpty(nullptr, enemies, true), "has no row in enemies.areas for this level");
    EXPECT_EQ(EnemyRules::WhyEmpty(Share(EnemyAreaEntry{.Id = "pack"}), enemies, true), "has no enemyIds");
    EXPECT_EQ(EnemyRules::WhyEmpty(Share(EnemyAreaEntry{.Id = "pack", .EnemyIdsText = "bear"}), enemies, true),
              "names the enemy bear, which has no entry");
    EXPECT_EQ(EnemyRules::WhyEmpty(Share(entry), enemies, false), "has no template for its enemies");
    EXPECT_EQ(EnemyRules::WhyEmpty(Share(entry), enemies, true), "");
}

TEST(EnemyRules, AreasComeAndGoWithTheirQuests) {
    const auto area = [](std::string enable, std::string disable) {
        return Share(
            EnemyAreaEntry{.Id = "pack", .EnableAtQuest = std::move(enable), .DisableAtQuest = std::move(disable)});
    };
    // Without a row, or with the field left empty, an area is enabled and is not disabled. A named
    // quest counts by its own id: an area that waits for b does not come at a.
    EXPECT_TRUE(EnemyRules::EnablesAt(nullptr, "a"));
    EXPECT_TRUE(EnemyRules::EnablesAt(area("", ""), "a"));
    EXPECT_FALSE(EnemyRules::EnablesAt(area("b", ""), "a"));
    EXPECT_TRUE(EnemyRules::EnablesAt(area("b", ""), "b"));
    EXPECT_FALSE(EnemyRules::DisablesAt(area("b", ""), "c"));
    EXPECT_TRUE(EnemyRules::DisablesAt(area("b", "c"), "c"));
    EXPECT_FALSE(EnemyRules::DisablesAt(nullptr, "c"));
}

}  // namespace
}  // namespace Borea
