/*
 * Checks how an expedition's settlers come about: the id each one is given, the configured level
 * that it is generated from and the point where it appears.
 */
#include "settlers/NpcsGeneratorBehaviour.h"
#include "support/WorldRig.h"

namespace Borea {
namespace {

using namespace testing;

// Both entries share version, locality and level, so only expeditionQuestId tells them apart.
struct ExpeditionSettlers : WorldRig {
    ExpeditionSettlers() {
        Configure(R"({"expeditions": {"levels": [
            {"version": "woods-1", "locality": "forest_steams", "level": 1, "resqueObjectives": "villager:2,smith:1"},
            {"version": "woods-1", "locality": "forest_steams", "level": 1, "expeditionQuestId": "lost",
             "resqueObjectives": "cook:1"}]}})");
    }
};

TEST_F(ExpeditionSettlers, IdsNameTheKindThePlaceTheLevelAndTheCount) {
    EXPECT_EQ(GeneratedNpcId(NpcType::Villager, LocalityType::ForestSteams, 2, 2), "villager-foreststeams-2-2");
    EXPECT_EQ(GeneratedNpcId(NpcType::Smith, LocalityType::ForestSteams, 1, 1), "smith-foreststeams-1-1");
}

TEST_F(ExpeditionSettlers, AQuestGeneratesOnlyFromItsOwnVariant) {
    const std::string lost = "lost", other = "other";
    EXPECT_EQ(GeneratedLevel(*params.Value, LocalityType::ForestSteams, 1, nullptr)->ResqueObjectives[0]->Type,
              NpcType::Villager);
    EXPECT_EQ(GeneratedLevel(*params.Value, LocalityType::ForestSteams, 1, &lost)->ResqueObjectives[0]->Type,
              NpcType::Cook);
    // An unknown quest gets null; it does not fall back to the entry without a quest.
    EXPECT_EQ(GeneratedLevel(*params.Value, LocalityType::ForestSteams, 1, &other), nullptr);
}

TEST_F(ExpeditionSettlers, EachSettlerGetsAFreePointUntilThereIsNoneLeft) {
    Random random(7);
    std::vector<std::size_t> used;
    // Each pick is added to the used ones before the next, so three picks from three points give
    // 0, 1 and 2 in whatever order the seed brings.
    for (int i = 0; i < 3; ++i) used.push_back(PickSpawnPoint(3, used, random).value());
    EXPECT_THAT(used, UnorderedElementsAre(0, 1, 2));
    // Then any point again, and without points none at all.
    EXPECT_LT(PickSpawnPoint(3, used, random).value(), 3u);
    EXPECT_EQ(PickSpawnPoint(0, {}, random), std::nullopt);
}

}  // namespace
}  // namespace Borea
