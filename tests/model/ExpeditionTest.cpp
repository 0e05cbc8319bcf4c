/*
 * Covers how an expedition level is read from its compact texts and how a player's progress is
 * counted against it. Progress is built up by adding one deed after another, and then measured as
 * a share of the level's objectives. The edge cases are zero amounts, absent lists and names that
 * differ in case.
 */
#include <gmock/gmock.h>

#include "base/RecordJson.h"
#include "model/expeditions/ExpeditionExtensions.h"
#include "model/expeditions/ExpeditionQuest.h"

namespace Borea {
namespace {

template <class Amounts>
std::string Listed(const Amounts& amounts) {
    // Order and spelling stay visible in this text, so the comparisons check them too.
    return Join(amounts, " ", [](const auto& entry) { return Format("{0}={1}", entry->UnsafeType(), entry->Amount); });
}

TEST(ExpeditionLevel, ReadsItsCompactTexts) {
    const auto level =
        FromJson<ExpeditionLevel>(R"({"version":" forest : : snow : x","required":"PICKAXE:2, spoon:1, rope : 5",
        "destroyObjectives":"Pine:4","collectObjectives":"wood:2","slayObjectives":"wolf:1","resqueObjectives":"",
        "blockerableObjectives":"Bridge:1"})");
    // A level lists what is to be slain before what is to be collected; an expedition's own
    // progress, further down, has these two the other way round.
    EXPECT_EQ(Listed(AsObjectives(*level)), "pine=4 Wolf=1 Wood=2 Bridge=1");
    // The unknown "spoon" is left out without failing the level.
    EXPECT_EQ(ExpeditionItemsConverter::Write(level->Required), "pickaxe:2,rope:5");
    EXPECT_EQ(level->Version().Id, "forest");
    // Nothing between two colons is an empty variation; a text that ends before it, as below, has
    // none at all.
    EXPECT_EQ(level->Version().Variation, "");
    EXPECT_EQ(level->Version().Style, "snow");
    EXPECT_FALSE(ExpeditionLevel{.VersionText = "forest"}.Version().Variation);
    EXPECT_THROW(ExpeditionLevel{}.Version(), AbsentError);
}

TEST(ExpeditionQuest, CountsOnlyWithItsPrefix) {
    // The prefix is case-sensitive and may occur twice: "count:2count:" still gives 2. Without it
    // the count is 0.
    for (const auto& [target, count] : {std::pair{"count: 4", 4}, {"count:2count:", 2}, {"4", 0}, {"Count:4", 0}}) {
        EXPECT_EQ(ExpeditionQuest{.TargetValue = target}.Count(), count) << target;
    }
    EXPECT_THROW(ExpeditionQuest{.TargetValue = "count:"}.Count(), FormatError);
}

TEST(Expedition, ProgressGrowsInPlace) {
    auto expedition = Share(Expedition{.Destroys = {Destroyable::Of("Tree", 4), Destroyable::Of("rock", 0)}});
    // "tree" is added to the entry "Tree", 4 + 1 = 5, which keeps its place and spelling.
    expedition = AddSafe(*expedition, Destroyable{"tree", 1});
    expedition = AddSafe(*AddSafe(*expedition, Blockerable{"bridge", 1}), Blockerable{"bridge", 1});
    expedition = AddSafe(*AddSafe(*expedition, Slayable{EnemyType::Wolf, 1}), Collectable{CollectableType::Wood, 3});
    EXPECT_EQ(Listed(AsObjectives(*expedition)), "Tree=5 rock=0 Wood=3 Wolf=1 bridge=2");
}

TEST(Expedition, SharesAreCappedAtTheObjectives) {
    const ExpeditionLevel level{.DestroyObjectives = {Destroyable::Of("tree", 4)},
                                .SlayObjectives = {Slayable::Of(EnemyType::Wolf, 4)}};
    const Expedition expedition{.Destroys = {Destroyable::Of("tree", 7), Destroyable::Of("rock", 2)},
                                .Blockers = {Blockerable::Of("tree", 1)}};
    // The trees count as 4 of 4 and the wolves as 0 of 4, which makes half. Uncapped, 7 trees
    // would give 0.875. The rocks are no objective and add nothing.
    EXPECT_EQ(AsObjectivesProgress(expedition, level), 0.5f);
    // The amount passed in is 0, so the target of 4 comes from the level and the argument only
    // names the objective.
    EXPECT_EQ(AsObjectiveProgress(expedition, level, Destroyable{"tree", 0}), 1);
    EXPECT_EQ(AsObjectiveProgress(expedition, level, Slayable{EnemyType::Wolf, 4}), 0);
}

TEST(Expedition, NothingToDoCountsAsDone) {
    const Shared<Destroyable> none = Destroyable::Of("tree", 0);
    // Dividing 0 by 0 would give no number here, so an empty set of objectives has to be answered
    // as complete.
    EXPECT_EQ(AsObjectivesProgress({}, {}), 1);
    EXPECT_EQ(AsObjectiveProgress({.Destroys = {none}}, {.DestroyObjectives = {none}}, *none), 1);
}

TEST(Expedition, EqualityLooksAtAmountsButNotAtTheQuest) {
    const auto slain = [](int amount) { return List<Slayable>{Slayable::Of(EnemyType::Wolf, amount)}; };
    EXPECT_TRUE(Equals(Expedition{.QuestId = "lost", .Slays = slain(1)}, Expedition{.Slays = slain(1)}));
    EXPECT_FALSE(Equals(Expedition{.Slays = slain(1)}, Expedition{.Slays = slain(2)}));
    // A list that is present but empty differs from one that is absent.
    EXPECT_FALSE(Equals(Expedition{.Slays = List<Slayable>::Empty()}, Expedition{}));
}

}  // namespace
}  // namespace Borea
