/*
 * Drives the expeditions service over one small set of parameters and checks the level states,
 * analytics lines, quest hints, rescue quest and bonus that result. Steps build on each other: a
 * locality is unlocked before its levels or its quest, and later assertions rely on the records
 * left by earlier calls. The service calls are forgotten and their effect is read straight
 * afterwards, so they have to finish without a wait.
 */
#include "support/WorldRig.h"

namespace Borea {
namespace {

using namespace testing;
using enum ExpeditionLevelState;

constexpr LocalityType Mines = LocalityType::Mines;

struct ExpeditionsService : WorldRig {
    ExpeditionsService() {
        // Level 2 is listed twice, once plain and once for the "miners" quest, so the mine has
        // four entries but three level numbers. Only level 2 collects maple, which is what the
        // bonfire's level 4 costs.
        Configure(R"({
          "bonfire": {"levels": [{"level": 4, "levelUpCollectables": "maple:3"}]},
          "progress": {"quests": [
            {"id": "coal", "actionType": "collect", "targetValue": "coal:3"},
            {"id": "fire", "actionType": "upgrade", "targetValue": "bonfire::4"},
            {"id": "pines", "actionType": "destroy", "targetValueType": "hurdle", "targetValue": "Pine:3"}]},
          "expeditions": {
            "levels": [
              {"locality": "mines", "level": 1, "collectObjectives": "coal:5"},
              {"locality": "mines", "level": 2, "collectObjectives": "coal:5,maple:1", "destroyObjectives": "pine:2"},
              {"locality": "mines", "level": 2, "expeditionQuestId": "miners"},
              {"locality": "mines", "level": 3, "required": "dynamite:1", "cost": "energy:7"}],
            "quests": [{"id": "miners", "locality": "mines", "targetType": "resque", "targetValue": "count:2"}]}})");
    }

    // Needs an expedition record to exist, as it reads the first one. States come one per entry,
    // so level 2 shows up twice.
    std::vector<ExpeditionLevelState> States() const {
        return Map(Props()->Expeditions[0]->Levels, &ExpeditionLevelIndex::State);
    }

    void Activate(std::string questId) { Dispatch(JournalForceUpdated{Share(Journal{{}, std::move(questId)})}); }
};

TEST_F(ExpeditionsService, LevelsOpenOnceAndNeverCloseAgain) {
    // Before the locality is unlocked, starting a level throws from the call itself, while
    // unlocking one hands back a failure.
    EXPECT_THROW((void)expeditions.LevelStartAsync(Mines, 1), InvalidOperationError);
    EXPECT_TRUE(expeditions.LevelUnlockAsync(Mines, 1).Failure());
    // The second round must change nothing: each report appears once, and level 2 is reported once
    // for its two entries.
    for (int repeat = 0; repeat < 2; ++repeat) {
        expeditions.UnlockAsync(Mines).Forget();
        expeditions.LevelUnlockAsync(Mines, 2).Forget();
    }
    EXPECT_THAT(States(), ElementsAre(Viewed, Unlocked, Unlocked, Locked));
    EXPECT_THAT(analytics.Lines, ElementsAre("expeditionsUnlock", "expeditionUnlock", "expeditionLevelUnlock"));

    // An opened level ignores the step back to Locked. Level 4 is not in the parameters, yet
    // completing it appends a record, and level 3 has become Viewed though no call names it.
    expeditions.LevelUpdateAsync(Mines, 1, Locked).Forget();
    expeditions.LevelCompletedAsync(Mines, 2).Forget();
    expeditions.LevelCompletedAsync(Mines, 4).Forget();
    expeditions.LevelAddAsync(Mines, 5).Forget();
    EXPECT_THAT(States(), ElementsAre(Viewed, Completed, Completed, Viewed, Completed, Locked));
}

TEST_F(ExpeditionsService, ALevelWithVariantsCountsAsOneInTheReports) {
    expeditions.UnlockAsync(Mines).Forget();
    draft.Expedition = Share(Expedition{.StartsAt = time.Current()});
    draft.Character = Share(Character{.Collectables = Goods("dynamite:1,coal:4")});
    Open();
    const auto play = [&](int level) {
        // Cleared per play, so the answer tells whether this very play completed the expedition.
        analytics.Lines.clear();
        expeditions.LevelStartAsync(Mines, level).Forget();
        clock->Advance(TimeSpan::FromSeconds(30));
        expeditions.LevelCompletedAsync(Mines, level).Forget();
        return Base::Contains(analytics.Lines, std::string{"expeditionComplete"});
    };
    EXPECT_FALSE(play(2));
    EXPECT_FALSE(play(1));
    // The third level number completes the expedition although there are four entries; playing it
    // again does not report that a second time.
    EXPECT_TRUE(play(3));
    EXPECT_FALSE(play(3));
    EXPECT_THAT(analytics.Lines,
                ElementsAre("expeditionsEnter", "expeditionLevelStart", "expeditionLevelComplete", "expeditionsExit"));
    const std::string exit = ToJson(analytics.Details.back(), JsonSettings::Service);
    // Four plays of 30 seconds make the 120. The 7 is the cost of one start of level 3, not 14 for
    // both. Names lack their first letter, so its case does not matter.
    EXPECT_THAT(exit, AllOf(ContainsRegex("ounter\":4"), ContainsRegex("pent\":7"), HasSubstr(":120"), HasSubstr("oal"),
                            Not(HasSubstr("ynamite"))));
}

TEST_F(ExpeditionsService, HintsPreferLevelsNotYetSeen) {
    Activate("pines");
    EXPECT_FALSE(expeditions.TryGetHurdles(Mines));
    // Asking for a level by number finds it even while the locality is locked. The quest's "Pine"
    // meets the level's "pine", so case is ignored.
    EXPECT_TRUE(expeditions.TryGetHurdles(Mines, 2));
    Activate("coal");
    EXPECT_FALSE(expeditions.TryGetCollectables(Mines, 1));

    expeditions.UnlockAsync(Mines).Forget();
    EXPECT_FALSE(expeditions.TryGetCollectables(Mines));
    expeditions.LevelUnlockAsync(Mines, 2).Forget();
    EXPECT_EQ(expeditions.TryGetCollectables(Mines)->Level, 2);
    expeditions.LevelUpdateAsync(Mines, 2, Viewed).Forget();
    EXPECT_EQ(expeditions.TryGetCollectables(Mines)->Level, 1);
    Activate("fire");
    // The quest wants bonfire level 4, which costs maple:3, and maple leads to level 2 although it
    // has been viewed.
    EXPECT_EQ(expeditions.TryGetCollectables(Mines)->Level, 2);
}

TEST_F(ExpeditionsService, ARescueRunsUntilItsCountAndStaysReady) {
    expeditions.QuestUnlockAsync("miners").Forget();
    expeditions.UnlockAsync(Mines).Forget();
    // A quest unlocked ahead of its locality leaves no record, so the call is repeated below.
    EXPECT_FALSE(expeditions.TryGetQuest(Mines).Index);
    expeditions.QuestUnlockAsync("miners").Forget();
    EXPECT_TRUE(expeditions.TryGetQuest(Mines));
    EXPECT_FALSE(expeditions.TryGetQuest(Mines, 2));

    expeditions.LevelUnlockAsync(Mines, 2).Forget();
    EXPECT_TRUE(expeditions.TryGetQuest(Mines, 2));
    EXPECT_FALSE(expeditions.TryGetQuest(Mines, 1));
    expeditions.QuestUpdateAsync("miners", 2).Forget();
    EXPECT_FALSE(expeditions.TryGetQuest(Mines, 2));
    EXPECT_FALSE(expeditions.IsQuestReady("miners"));

    expeditions.QuestUpdateAsync("miners", 2).Forget();
    EXPECT_FALSE(expeditions.TryGetQuest(Mines));
    // The result converts to false once the target of 2 is met, but its Index stays until the
    // quest is completed.
    EXPECT_TRUE(expeditions.TryGetQuest(Mines).Index);
    expeditions.QuestCompleteAsync("miners").Forget();
    EXPECT_FALSE(expeditions.TryGetQuest(Mines).Index);
    EXPECT_TRUE(expeditions.IsQuestReady("miners"));
}

TEST_F(ExpeditionsService, ABonusAddsUpItsTimeButNotItsAmount) {
    expeditions.AppendBonusAsync(0.5f, TimeSpan::FromMinutes(10)).Forget();
    expeditions.AppendBonusAsync(0.2f, TimeSpan::FromHours(1)).Forget();
    // The later amount replaces the earlier one, while the times add up: 10 + 60 = 70 minutes.
    EXPECT_EQ(expeditions.BonusValue(), 0.2f);
    EXPECT_EQ(expeditions.BonusTimeLeft(), TimeSpan::FromMinutes(70));

    clock->Advance(TimeSpan::FromHours(2));
    EXPECT_EQ(expeditions.BonusValue(), 0);
    EXPECT_EQ(expeditions.BonusTimeLeft(), TimeSpan::Zero());
    expeditions.AppendBonusAsync(0.2f, TimeSpan::FromHours(1)).Forget();
    // Time run out is not owed: after 120 of 70 minutes the new hour counts in full.
    EXPECT_EQ(expeditions.BonusTimeLeft(), TimeSpan::FromHours(1));
}

}  // namespace
}  // namespace Borea
