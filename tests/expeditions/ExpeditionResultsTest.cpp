/*
 * Checks the rules that turn a finished expedition into the figures on its result screen. The
 * world and the parameters go in together, because loot is picked by the objectives of the level
 * played while the gathered goods come from what the character carries. The bonus functions work
 * on plain amounts and need no world.
 */
#include "expeditions/results/ExpeditionOfferView.h"
#include "expeditions/results/ResultRules.h"
#include "support/WorldRig.h"

namespace Borea {
namespace {

using namespace testing;

struct ExpeditionResultsRules : WorldRig {
    ExpeditionResultsRules() {
        // Both entries share version, locality and level number and differ by the quest id alone,
        // so a lookup by those three would not tell them apart.
        Configure(R"({"expeditions": {"levels": [
            {"version": "woods-1", "locality": "forest_steams", "level": 1, "required": "coal:2",
             "destroyObjectives": "Pine:4", "slayObjectives": "wolf:2", "collectObjectives": "wood:10"},
            {"version": "woods-1", "locality": "forest_steams", "level": 1, "expeditionQuestId": "lost",
             "resqueObjectives": "villager:2"}]}})");
        draft.Type = WorldType::Temporary;
    }

    std::vector<std::string> Shown(const std::vector<Shared<IAmountable>>& entries) const {
        return Map(entries, [](const Shared<IAmountable>& entry) {
            return Format("{0}:{1}", entry->UnsafeType(), entry->Amount);
        });
    }
};

TEST_F(ExpeditionResultsRules, LootIsWhatTheLevelAskedForAndTheRequiredGoodsStay) {
    // Loot shows the amounts achieved, neither capped nor filled up to the objective: 5 pines for
    // 4 asked, 1 wolf for 2. The birch was not asked for and is left out.
    draft.Expedition = Share(Expedition{.Locality = LocalityType::ForestSteams,
                                        .Level = 1,
                                        .Destroys = {Destroyable::Of("pine", 5), Destroyable::Of("birch", 2)},
                                        .Slays = {Slayable::Of(EnemyType::Wolf, 1)},
                                        .Rescues = {Rescuable::Of(NpcType::Villager, 1)}});
    // Coal is required by the level, so all 6 are missing from the gathered goods, and stone at 0
    // gets no entry.
    draft.Character = Share(Character{.Collectables = Goods("soft:40,wood:12,coal:6,gatewoodkey:1,stone:0,iron:3")});
    Open();

    const ExpeditionResults results = ResultsOf(*State(), *params.Value);
    // The quest's variant is not the one played, so its rescue is no loot.
    EXPECT_THAT(Shown(results.Loot), ElementsAre("pine:5", "Wolf:1", "Wood:12"));
    // Keys stay behind; the currencies come last.
    EXPECT_EQ(TextOf(List<Collectable>(results.Gathered)), TextOf(Goods("wood:12,iron:3,soft:40")));
}

TEST_F(ExpeditionResultsRules, AWorldWithoutAnExpeditionShowsNothing) {
    draft.Character = Share(Character{.Collectables = Goods("wood:12")});
    Open();
    const ExpeditionResults results = ResultsOf(*State(), *params.Value);
    EXPECT_THAT(results.Loot, IsEmpty());
    EXPECT_THAT(results.Gathered, IsEmpty());
}

TEST(ExpeditionBonus, RoundsHalvesToTheEvenNumberAndTruncatesThePercentage) {
    // The halves here are exact in binary, so they are true ties: 12.5 goes down to 12, 7.5 up to
    // 8, 4.5 down to 4.
    const std::tuple<int, float, int> cases[] = {{10, 0.25f, 12}, {6, 0.25f, 8}, {5, 0.5f, 8},
                                                 {3, 0.5f, 4},    {1, 0.5f, 2},  {7, 0, 7}};
    for (const auto& [amount, bonus, shown] : cases)
        EXPECT_EQ(WithBonus(amount, bonus), shown) << amount << " " << bonus;

    // Extras are only what the bonus adds: 10 becomes 12 and 6 becomes 8, so 2 each, while 1 stays
    // 1 and keeps an entry of 0.
    EXPECT_EQ(TextOf(BonusExtras(Goods("wood:10,iron:6,soft:1").Items(), 0.25f)),
              TextOf(Goods("wood:2,iron:2,soft:0")));
    EXPECT_EQ(BonusPercent(0.25f), 25);
    EXPECT_EQ(BonusPercent(0.333f), 33);
    EXPECT_EQ(BonusPercent(0.999f), 99);
}

}  // namespace
}  // namespace Borea
