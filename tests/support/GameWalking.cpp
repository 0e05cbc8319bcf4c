/*
 * Finds objects in the world and walks the player's character to them by tilting the joystick
 * frame by frame. Walking to a name looks its position up once and passes it to the overload for a
 * point, which plans a way over the navigation mesh, follows its corners and plans again when held
 * up. `Talk` and `RescueAt` are built from such walks, with an `Until` condition that can end them
 * before they arrive.
 */
#include "base/Sequences.h"
#include "character/CharacterBehaviour.h"
#include "engine/navigation/NavMesh.h"
#include "engine/scene/Scene.h"
#include "presentation/render/IRenderObject.h"
#include "support/Game.h"

namespace Borea {
namespace {

/// A corner of the way counts as passed from this near.
constexpr float CornerReach = 0.3f;
/// How far from the walkable ground a target may lie.
constexpr float SampleReach = 6;

/// A walker who has not come `StuckDistance` nearer in `StuckFrames` is held up by something.
constexpr int StuckFrames = 20;
constexpr float StuckDistance = 0.1f;
/// Held up within this distance of its target, it is standing against it.
constexpr float ContactReach = 1.5f;
constexpr float Far = std::numeric_limits<float>::max();

// Height is left out, so a target above or below the character can still be reached.
float LevelDistance(Vector3 a, Vector3 b) {
    return Distance(a.XZ(), b.XZ());
}

/// The corners still ahead, the nearest last. Without a mesh the way is straight.
std::vector<Vector3> PlanWay(Vector3 from, Vector3 to) {
    // The target is moved onto the mesh if there is walkable ground within `SampleReach`;
    // otherwise it is used as it is.
    std::vector<Vector3> corners =
        NavMesh::CalculatePath(from, NavMesh::SamplePosition(to, SampleReach).value_or(to)).Corners;
    if (corners.empty()) return {to};
    // Reversed so that `WalkTo` can drop a passed corner with `pop_back`.
    std::ranges::reverse(corners);
    return corners;
}

}  // namespace

Ref<SceneObject> Game::Player() const {
    // The found character is kept between calls and looked up again once it is gone, not
    // initialized or inactive.
    if (!_character || !_character->Initialized() || !_character->Owner().ActiveInHierarchy()) {
        _character =
            First(Scenes::FindComponents<CharacterBehaviour>(Inactive::Include), &CharacterBehaviour::Initialized);
    }
    return _character->Owner();
}

Ref<SceneObject> Game::FindInWorld(std::string_view idOrPath) const {
    std::vector<Ref<SceneObject>> found;
    for (const Ref<IRenderObject>& object : Scenes::FindComponents<IRenderObject>()) {
        if (object->Id() == idOrPath && object->Parent()->ActiveInHierarchy()) found.push_back(object->Parent());
    }
    // Paths in the scene are tried only when no active render object has this id.
    if (found.empty()) found = FindAll(idOrPath);
    const Vector3 player = Player()->Position();
    return MinBy(found, [&](const Ref<SceneObject>& object) { return Distance(object->Position(), player); });
}

void Game::WalkTo(std::string_view idOrPath, const WalkOptions& options) {
    const Ref<SceneObject> target = FindInWorld(idOrPath);
    if (!target) throw Error(Format("there is no \"{0}\" to walk to", idOrPath));
    WalkTo(target->Position(), options);
}

void Game::Talk(const std::string& id, const TalkOptions& options) {
    const auto canTalk = [&] { return CanTap(id + "/TalkButton"); };
    // Walking again helps when the other has moved on or the button has not come up yet. `canTalk`
    // also ends the walk itself, so the character stops as soon as the button can be tapped.
    for (int tries = 0; tries < options.Tries && !canTalk(); ++tries) {
        WalkTo(id, {.Within = options.Within, .Until = canTalk});
        Wait(options.Pause);
    }
    WaitUntil(canTalk, 10);
    Tap(id + "/TalkButton");
    WaitUntil([&] { return CanTap("Continue"); }, 5);
    // The button can be visible before it takes a tap. Such a round only waits, but it still
    // counts towards the twelve.
    for (int lines = 0; lines < 12 && IsVisible("Continue"); ++lines) {
        Wait(0.6);
        if (CanTap("Continue")) Tap("Continue");
    }
    Wait(0.6);
}

void Game::RescueAt(const std::string& id, Vector3 fire) {
    const auto state = [&] { return State()->FindNpc(id)->State; };
    WalkTo(id, {.Within = 1.2f, .Until = [&] { return state() == NpcState::Roped; }});
    // The walk may also end by distance, before the state has changed, so the state is waited for
    // separately.
    WaitUntil([&] { return state() == NpcState::Roped; }, 5);
    WalkTo(fire, {.Within = 1, .Until = [&] { return state() != NpcState::Roped; }, .Limit = 120});
    WaitUntil([&] { return state() == NpcState::Hidden; }, 10);
}

void Game::WalkTo(Vector3 point, const WalkOptions& options) {
    const Ref<SceneObject> player = Player();
    // `!player` comes before the distance because the object can disappear during the walk, and
    // its position must not be read then. A player that is gone ends the walk without an error.
    const auto isDone = [&] {
        return (options.Until && options.Until()) || !player ||
               LevelDistance(player->Position(), point) <= options.Within;
    };

    std::vector<Vector3> way = PlanWay(player->Position(), point);
    // How near it has come to the corner ahead, and for how many frames it has come no nearer.
    float nearest = Far;
    int stuckFrames = 0;
    for (int frame = 1; !isDone(); ++frame) {
        const Vector3 position = player->Position();
        // Time is counted in stepped frames, not by the clock. The stick is let go before
        // throwing, so that no press is left behind.
        if (frame * FrameSeconds > options.Limit) {
            ReleaseJoystick();
            throw Error(Format("the walk to {0:F1}, {1:F1} got no farther than {2:F1}, {3:F1}", point.X, point.Z,
                               position.X, position.Z));
        }
        // The next corner is farther off than the one just passed. Without setting `nearest` back
        // to `Far`, the walker would seem to make no progress towards it.
        for (; !way.empty() && LevelDistance(position, way.back()) <= CornerReach; nearest = Far) way.pop_back();
        const Vector2 ahead = ((way.empty() ? point : way.back()) - position).XZ();

        // A frame in which the stick cannot be held counts as progress, so a cutscene does not
        // make the walker seem stuck. Progress adds up over frames: from a `nearest` of 5, steps
        // of 0.03 give 4.97, 4.94, 4.91 and 4.88, and the fourth, being under 4.9, sets the count
        // back to zero.
        if (!Steer(ahead.Normalized()) || ahead.Magnitude() < nearest - StuckDistance) {
            nearest = ahead.Magnitude();
            stuckFrames = 0;
        } else if (++stuckFrames == StuckFrames) {
            // With `Within` at 1.2, a walker held up 2.7 or less from the point has arrived.
            // Farther away it gets a new way from where it stands, and `Far` makes the next frame
            // start the count afresh.
            if (LevelDistance(position, point) <= ContactReach + options.Within) break;
            way = PlanWay(position, point);
            nearest = Far;
        }
        Step();
    }
    ReleaseJoystick();
    Step(2);
}

}  // namespace Borea
