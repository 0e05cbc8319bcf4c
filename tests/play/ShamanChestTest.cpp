#include <gmock/gmock.h>

#include "base/Sequences.h"
#include "engine/scene/Scene.h"
#include "expeditions/results/ExpeditionCompleteView.h"
#include "model/common/RecordChanges.h"
#include "model/user/IUserService.h"
#include "play/bot/ChapterWorlds.h"
#include "support/Game.h"
#include "support/Languages.h"
#include "world/IExpeditionsService.h"

namespace Borea {
namespace {

using enum CollectableType;

constexpr auto Take = "shaman/Rescues/Take";
constexpr auto Claim = "ExpeditionQuestRewardsOverlay/Panel/Claim";

/// Home at the start of the third chapter, on a phone in German, with the shaman by the fire.
class ShamanChest : public testing::Test {
protected:
    ShamanChest() {
        OpenTheSecondChaptersMap(_game);
        // The line's own rescues of the second chapter, each met by its one level, as the chapter leaves them.
        for (const char* rescue : {"forest-glade", "mines-camp", "pass-ledge", "camp-cages"}) {
            Finish(Expeditions().QuestUnlockAsync(rescue));
            Finish(Expeditions().QuestUpdateAsync(rescue, 1));
        }
        _game.RestartAtQuest("clear-railway", WhatTheSecondChapterLeaves);
        _game.Wait(3);
    }

    IExpeditionsService& Expeditions() const { return _game.Resolve<IExpeditionsService>(); }

    void Finish(Task<> write) {
        while (!write.IsCompleted()) _game.Step();
    }

    Shared<ExpeditionQuestIndex> Entry(const std::string& id) const {
        const auto properties = _game.Resolve<IUserService>().Latest()->Properties<Properties>();
        return FirstOrDefault(FlatMap(properties->Expeditions, &ExpeditionIndex::Quests), HasId(id));
    }

    /// Stands by the shaman, once he has come to his place, for as long as his panel takes to show what it has.
    void VisitTheShaman() {
        const auto shaman = [&] { return _game.FindInWorld("shaman")->Position(); };
        for (int seconds = 0; seconds < 30; ++seconds) {
            const Vector3 before = shaman();
            _game.Wait(1);
            if (Distance(shaman(), before) < 0.01f) break;
        }
        // From a few steps off, so that the character comes up to him.
        _game.WalkTo(shaman() + Vector3{4, 0, 0}, {.Within = 0.5f});
        _game.WalkTo("shaman", {.Within = 1, .Until = [&] { return _game.CanTap(Take); }});
        _game.Wait(2);
        ASSERT_LT(Distance(_game.Player()->Position().XZ(), shaman().XZ()), 2.5f) << "by the shaman";
    }

    Game _game{InLanguage("de", {.Size = {540, 960}})};
};

// The rescues that the quest line sent the sled out for were paid by the line itself: the shaman holds no chest for
// them, so he offers none, and nothing of them stands before the rescues that he does reward.
TEST_F(ShamanChest, TheLinesOwnRescuesLeaveNoEmptyChest) {
    for (const char* rescue : {"forest-glade", "mines-camp", "pass-ledge", "camp-cages"}) {
        ASSERT_TRUE(Entry(rescue));
        EXPECT_TRUE(Entry(rescue)->Completed) << rescue << " is over with the quest that waited on it";
    }
    VisitTheShaman();
    EXPECT_FALSE(_game.CanTap(Take)) << "a chest with nothing in it";
    EXPECT_FALSE(_game.IsVisible("shaman/Rescues"));
    KeepShot(_game, "shaman-without-chest");

    // The captives of the robbers' cave, both freed: their chest holds what it shows.
    Finish(Expeditions().UnlockAsync(LocalityType::RobbersCave));
    Finish(Expeditions().QuestUnlockAsync("robbers-cave-captives"));
    Finish(Expeditions().QuestUpdateAsync("robbers-cave-captives", 1));
    Finish(Expeditions().QuestUpdateAsync("robbers-cave-captives", 2));
    // Home again, as after the sled's journey.
    _game.Restart();
    VisitTheShaman();
    EXPECT_EQ(_game.TextOf("shaman/Rescues/Bar"), "2/2");
    KeepShot(_game, "shaman-with-chest");
    const int soft = _game.Held(Soft), rope = _game.Held(Rope), plank = _game.Held(Plank);
    _game.Tap(Take);
    _game.WaitUntil([&] { return _game.CanTap(Claim); }, 20);
    EXPECT_EQ(Scenes::FindComponents<ExpeditionCompleteView>().size(), 3u) << "soft:60, rope:3, plank:4";
    KeepShot(_game, "shaman-chest-rewards");
    _game.Tap(Claim);
    _game.Wait(2);
    EXPECT_EQ(_game.Held(Soft) - soft, 60);
    EXPECT_EQ(_game.Held(Rope) - rope, 3);
    EXPECT_EQ(_game.Held(Plank) - plank, 4);
    EXPECT_TRUE(Entry("robbers-cave-captives")->Completed);
    EXPECT_FALSE(_game.CanTap(Take)) << "one chest, taken once";
}

// A rescue of the line that comes home met ends with the line's quest that waits on it, so that the locality's next
// quest is the one that its levels count for.
TEST(LineRescue, EndsWithTheQuestThatWaitsOnIt) {
    Game game;
    const auto expeditions = [&]() -> IExpeditionsService& { return game.Resolve<IExpeditionsService>(); };
    const auto finish = [&](Task<> write) {
        while (!write.IsCompleted()) game.Step();
    };
    PlayThrough(game, {{LocalityType::ForestSteams, 1}});
    finish(expeditions().QuestUnlockAsync("forest-glade"));
    finish(expeditions().QuestUpdateAsync("forest-glade", 1));
    game.RestartAtQuest("expedition-forest", WhatTheFirstChapterLeaves);
    game.WaitUntil([&] { return game.State()->Journal->ActiveQuestId != "expedition-forest"; }, 60);

    finish(expeditions().QuestUnlockAsync("shaman-save-FS"));
    const RunningQuest running = expeditions().TryGetQuest(LocalityType::ForestSteams);
    EXPECT_EQ(OrBlank(running.Index).Id, "shaman-save-FS");
    EXPECT_TRUE(running.WantsProgress);
}

}  // namespace
}  // namespace Borea
