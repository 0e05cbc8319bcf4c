#include "engine/render/LineRenderer.h"
#include "engine/scene/Scene.h"
#include "model/actions/Actions.h"
#include "model/common/RecordChanges.h"
#include "model/world/World.h"
#include "support/Game.h"
#include "support/Shots.h"

namespace Borea {
namespace {

class QuestPath : public testing::Test {
protected:
    Ref<LineRenderer> Path() const { return game.Player()->Find("Path")->GetComponent<LineRenderer>(); }

    /// How far the drawn path ends from the thing, along the ground; below 0 when no path is drawn.
    float EndsFrom(std::string_view id) const {
        const auto& points = Path()->Points();
        if (!Path()->IsActiveAndEnabled() || points.empty()) return -1;
        const Vector3 end = points.back(), at = game.FindInWorld(id)->Position();
        return Distance(Vector2{end.X, end.Z}, Vector2{at.X, at.Z});
    }

    Game game;
};

// The way is drawn on the ground to what the active quest is about, and follows the line from quest to quest; a
// settler on the rope is led to the fire first.
TEST_F(QuestPath, LeadsToTheActiveQuestAndToTheFireWithASettlerOnTheRope) {
    EXPECT_LT(EndsFrom("pickaxe"), 0) << "the line is over";

    game.RestartAtQuest("take-pickaxe");
    game.Wait(2);
    EXPECT_EQ(Path()->Points().size(), 51u);
    EXPECT_NEAR(Path()->Points().front().Y, 0.55f, 1e-4f);
    EXPECT_LT(EndsFrom("pickaxe"), 1.5f);
    // Once the camera has come back from showing the pickaxe.
    game.Wait(5);
    KeepShot(game, "quest-path");

    game.Store().Dispatch(JournalForceUpdated{Share(Journal{.ActiveQuestId = "light-bonfire"})});
    game.Wait(1);
    EXPECT_LT(EndsFrom("bonfire"), 3.5f);

    game.Store().Dispatch(JournalForceUpdated{Share(Journal{.ActiveQuestId = "talk-smith"})});
    game.Wait(1);
    const float toSmith = EndsFrom("smith");
    EXPECT_GE(toSmith, 0);
    EXPECT_LT(toSmith, 1.5f);
    game.Store().Dispatch(NpcUpdated{With(game.State()->FindNpc("villager-1"), &Npc::State, NpcState::Roped)});
    game.Wait(1);
    EXPECT_LT(EndsFrom("bonfire"), 3.5f);
    game.Store().Dispatch(NpcUpdated{With(game.State()->FindNpc("villager-1"), &Npc::State, NpcState::Frozen)});
    game.Wait(1);
    EXPECT_LT(EndsFrom("smith"), 1.5f);
}

}  // namespace
}  // namespace Borea
