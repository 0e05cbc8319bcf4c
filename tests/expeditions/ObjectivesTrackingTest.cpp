/*
 * Checks how an expedition's configuration becomes what the player is told: which level entry
 * counts, what an objective still needs, when progress has changed and which required goods the
 * HUD sets apart. The lookups work from the configuration alone. NeedOf also reads the world, so
 * the tests that use it fill the draft first and then call Open.
 */
#include "expeditions/hud/ExpeditionHudRules.h"
#include "expeditions/objectives/ObjectiveRules.h"
#include "model/expeditions/ExpeditionExtensions.h"
#include "support/WorldRig.h"

namespace Borea {
namespace {

using namespace testing;

// The first two entries share a locality and level and differ by quest, which is what the lookup
// tests turn on. The required list names coal twice and a pickaxe, to be merged and left out by
// the HUD.
struct ObjectivesTracking : WorldRig {
    ObjectivesTracking() {
        Configure(R"({
          "sinks": {"blockers": [{"type": "Fence", "required": "plank:5,nail:2"}]},
          "expeditions": {"levels": [
            {"version": "woods-1", "locality": "forest_steams", "level": 1, "resqueObjectives": "villager:2,smith:1",
             "destroyObjectives": "Pine:4", "blockerableObjectives": "Fence:2", "required": "pickaxe:2,coal:3,rope:1,coal:1"},
            {"version": "woods-1", "locality": "forest_steams", "level": 1, "expeditionQuestId": "lost",
             "resqueObjectives": "villager:5"},
            {"version": "woods-2", "locality": "forest_steams", "level": 2, "collectObjectives": "wood:10"}]}})");
        draft.Type = WorldType::Temporary;
    }

    const ParamsWrapper& Params() const { return *params.Value; }

    // The quest id travels inside the expedition for HudLevel, whereas TrackedLevel is handed its
    // quest as a separate pointer.
    static Expedition Running(int level, std::string questId = {}) {
        return {.Locality = LocalityType::ForestSteams, .Level = level, .QuestId = std::move(questId)};
    }
};

TEST_F(ObjectivesTracking, TheQuestPicksItsVariantAndWithoutOneThePlainEntryCounts) {
    const std::string lost = "lost", other = "other";
    // Without a quest the entry that names none is chosen. A quest with no entry of its own gets
    // null and does not fall back to the plain one, so callers must be ready for null, as they
    // must for a level that is not configured.
    EXPECT_THAT(TrackedLevel(Params(), Running(1), nullptr)->ExpeditionQuestId, IsEmpty());
    EXPECT_EQ(TrackedLevel(Params(), Running(1), &lost)->ExpeditionQuestId, "lost");
    EXPECT_EQ(TrackedLevel(Params(), Running(1), &other), nullptr);
    EXPECT_EQ(TrackedLevel(Params(), Running(3), nullptr), nullptr);
    // The objectives go in their fixed order: destroy, slay, collect, rescue, blocker.
    EXPECT_THAT(Map(AsObjectives(*TrackedLevel(Params(), Running(1), nullptr)), &IAmountable::UnsafeType),
                ElementsAre("pine", "Villager", "Smith", "Fence"));
}

TEST_F(ObjectivesTracking, LockedSettlersNeedAKeyEach) {
    const auto caged = [](std::string id) { return Share(Npc{.Id = std::move(id), .State = NpcState::Locked}); };
    draft.Npc = {caged("a"), caged("b"), Share(Npc{.Id = "c", .State = NpcState::Frozen})};
    draft.Character = Share(Character{.Collectables = Goods("gatewoodkey:1")});
    Open();
    const Rescuable villagers{NpcType::Villager, 2};

    // Two cages take two keys and the character holds one, so the need is 2 and counts as missing.
    // The second key, added below, settles it.
    const ObjectiveNeed need = NeedOf(*State(), Params(), villagers, 0);
    EXPECT_EQ(need.Type, CollectableType::GateWoodKey);
    EXPECT_EQ(need.Amount, 2);
    EXPECT_TRUE(need.Missing);

    Dispatch(
        InventoryUpdated{InventoryType::Character, UpdateType::Add, ResourceSourceType::World, Goods("gatewoodkey:1")});
    EXPECT_FALSE(NeedOf(*State(), Params(), villagers, 0).Missing);
    // A met objective needs nothing, whatever is still caged.
    EXPECT_EQ(NeedOf(*State(), Params(), villagers, 2).Type, CollectableType::None);
}

TEST_F(ObjectivesTracking, BlockersNeedWhatTheRestOfThemAskFor) {
    draft.Character = Share(Character{.Collectables = Goods("plank:5")});
    Open();
    // Names match whatever their case: "fence" finds the "Fence" row. One of two fences is done,
    // so one remains at 5 planks, which are just covered by the 5 held. The need carries a single
    // good, here the planks and not the nails.
    const ObjectiveNeed half = NeedOf(*State(), Params(), Blockerable{"fence", 2}, 1);
    EXPECT_EQ(half.Type, CollectableType::Plank);
    EXPECT_EQ(half.Amount, 5);
    EXPECT_FALSE(half.Missing);
    // With no fence done the two together ask for 10 planks against 5 held. A blocker without a
    // row and a target to destroy have no need at all.
    EXPECT_TRUE(NeedOf(*State(), Params(), Blockerable{"Fence", 2}, 0).Missing);
    EXPECT_EQ(NeedOf(*State(), Params(), Blockerable{"Gate", 2}, 0).Type, CollectableType::None);
    EXPECT_EQ(NeedOf(*State(), Params(), Destroyable{"Pine", 4}, 0).Type, CollectableType::None);
}

TEST_F(ObjectivesTracking, ProgressIsReportedOnlyWhenItMoves) {
    EXPECT_TRUE(SameProgress(0.5f, 0.5f));
    EXPECT_TRUE(SameProgress(0, 0));
    // Neighbouring float values count as equal, yet 0 and 1e-30 do not. A fixed tolerance such as
    // 1e-6 would pass the first and fail the second.
    EXPECT_TRUE(SameProgress(1.0f, std::nextafter(1.0f, 2.0f)));
    EXPECT_FALSE(SameProgress(0.5f, 0.75f));
    EXPECT_FALSE(SameProgress(0, 1e-30f));
}

TEST_F(ObjectivesTracking, TheHudKeepsTheRequiredGoodsApartEachOnceAndNoTools) {
    const auto plain = HudLevel(Params(), Running(1));
    ASSERT_NE(plain, nullptr);
    // The configured order is kept, and the second coal entry adds no second cell.
    EXPECT_THAT(RequiredTypes(*plain), ElementsAre(CollectableType::Coal, CollectableType::Rope));
    // The quest's variant requires nothing, so no cell stands apart.
    EXPECT_EQ(HudLevel(Params(), Running(1, "lost")), nullptr);
    EXPECT_EQ(HudLevel(Params(), Running(2)), nullptr);
}

}  // namespace
}  // namespace Borea
