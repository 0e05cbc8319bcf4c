#include "engine/navigation/NavMesh.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "model/actions/Actions.h"
#include "model/common/RecordChanges.h"
#include "model/world/World.h"
#include "objects/sinks/SinkBehaviour.h"
#include "objects/sinks/SinkColliderBehaviour.h"
#include "support/Game.h"
#include "support/Shots.h"

namespace Borea {
namespace {

/// The ground that the sink's trigger covers; none while it is not in the world.
std::optional<Bounds> TriggerOf(const std::string& sinkId) {
    for (const Ref<SinkColliderBehaviour>& trigger : Scenes::FindComponents<SinkColliderBehaviour>()) {
        if (trigger->Sink() && trigger->Sink()->Id() == sinkId) return trigger->Area();
    }
    return std::nullopt;
}

/// Whether a way over the ground passes over the area.
bool PassesOver(const std::vector<Vector3>& points, const Bounds& area) {
    for (std::size_t i = 1; i < points.size(); ++i) {
        for (float t = 0; t <= 1; t += 0.02f) {
            const Vector3 point = points[i - 1] + (points[i] - points[i - 1]) * t;
            if (point.X > area.Min.X && point.X < area.Max.X && point.Z > area.Min.Z && point.Z < area.Max.Z)
                return true;
        }
    }
    return false;
}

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

// Stepping onto a sink's trigger hands it what the character carries, or opens the screen of what is missing, so the
// way drawn to a settler in the ice goes round the plot of a building on the way; to the quest that builds on that plot
// it leads onto it.
TEST_F(QuestPath, GoesRoundAPlotThatIsNotTheQuestsAndOntoItsOwn) {
    game.RestartAtQuest("rescue-villagers", [](World::Builder& world) {
        Character::Builder character{*world.Character};
        character.Position = Point3{7, 0, 5};
        world.Character = character.Build();
    });
    game.Wait(1);
    // Shovelled out while the way is shown, before its quest, as a player may.
    game.Store().Dispatch(SinkUpdated{With(game.State()->FindSink("counter-sink"), &Sink::Unlocked, true)});
    game.Wait(1);
    const std::optional<Bounds> plot = TriggerOf("counter-sink");
    ASSERT_TRUE(plot);
    const auto& drawn = Path()->Points();
    ASSERT_FALSE(drawn.empty());
    const std::vector<Vector3> straight = NavMesh::CalculatePath(game.Player()->Position(), drawn.back()).Corners;
    ASSERT_TRUE(PassesOver(straight, *plot)) << "the way over the mesh leads over the plot";
    EXPECT_FALSE(PassesOver(drawn, *plot));
    EXPECT_LT(EndsFrom("villager-2"), 1.5f) << "and still to the settler";
    // Once the camera is back from showing the settler.
    game.Wait(6);
    EXPECT_FALSE(PassesOver(Path()->Points(), *plot));
    KeepShot(game, "quest-path-round-plot");

    game.Store().Dispatch(JournalForceUpdated{Share(Journal{.ActiveQuestId = "build-counter"})});
    game.Wait(1);
    EXPECT_TRUE(PassesOver(Path()->Points(), *plot)) << "the way ends on the quest's own plot";
    EXPECT_LT(EndsFrom("counter-sink"), 1.5f);
}

}  // namespace
}  // namespace Borea
