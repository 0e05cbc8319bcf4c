/*
 * Builds ready-made tweens for an object's position, angles and scale. Most pair a part of the
 * pose with a path from start to end, and all single tweens come down to Custom, which wraps a
 * reader, an end value and a writer in a ValueTweenState. Start then gives the state its target,
 * hands it to the runner and links the tween to that target. The start value is not taken here:
 * the reader fetches it once the tween first shows. Kill, Complete and IsTweening find tweens
 * again through the same target.
 */
#include "engine/tween/Tweens.h"

#include "engine/scene/Application.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/SequenceState.h"
#include "engine/tween/TweenPaths.h"
#include "engine/tween/TweenRunner.h"
#include "engine/tween/ValueTweenState.h"

namespace Engine::Tweens {
namespace {

/// One part of an object's pose, as three numbers.
struct PosePart {
    // Pointers to members, so that one helper can serve world and local positions, angles and
    // scale alike.
    Vector3 (SceneObject::*Get)() const;
    void (SceneObject::*Set)(Vector3);
};

constexpr PosePart WorldPosition{&SceneObject::Position, &SceneObject::SetPosition};
constexpr PosePart LocalPosition{&SceneObject::LocalPosition, &SceneObject::SetLocalPosition};
constexpr PosePart WorldAngles{&SceneObject::EulerAngles, &SceneObject::SetEulerAngles};
constexpr PosePart LocalAngles{&SceneObject::LocalEulerAngles, &SceneObject::SetLocalEulerAngles};
constexpr PosePart LocalScale{&SceneObject::LocalScale, &SceneObject::SetLocalScale};

/// Gives the part's value from the start value, the end value and the progress.
using Path = std::function<Vector3(Vector3 start, Vector3 end, float progress)>;

TweenRunner& Runner() {
    return App().Instance<TweenRunner>();
}

// The target goes into the options first, so the state already carries it when the runner receives
// it. Kill and the other lookups search by the same Life.
Tween Start(std::shared_ptr<TweenState> state, TweenOwner target) {
    state->Options.Target = target.Life;
    Runner().Add(state);
    return Tween(state).SetLink(target);
}

// The object must be set, since it is dereferenced here. Target is a reference to a Ref, but the
// lambdas capture by value and so hold a Ref of their own, which outlasts the caller's.
Tween Along(Target object, PosePart part, Vector3 end, float duration, Path path) {
    const auto read = [object, part] { return (*object.*part.Get)(); };
    // Each step is worked out from the start value and not from the present pose, so steps do not
    // add up and progress may run backwards or jump.
    return Custom(*object, read, end, duration, [=](const TweenValue& from, const TweenValue& to, float progress) {
        (*object.*part.Set)(path(from.Xyz, to.Xyz, progress));
    });
}

Vector3 Straight(Vector3 start, Vector3 end, float progress) {
    return TweenValue::Between(start, end, progress).Xyz;
}

/// Unclamped, so that an ease can overshoot.
Vector3 ShortestTurn(Vector3 start, Vector3 end, float progress) {
    const Quaternion from = Quaternion::Euler(start);
    // The turn is relative to the start: from * turn gives the end orientation.
    const Quaternion turn = from.Inverse() * Quaternion::Euler(end);
    // A quaternion and its negative are the same orientation; making W positive picks the turn of
    // at most 180 degrees. A turn of 270 about Y has W near -0.71, so the axis flips and the angle
    // below comes out as 90 the other way.
    const Vector3 axis = Vector3{turn.X, turn.Y, turn.Z} * (turn.W < 0 ? -1 : 1);
    // Sine and cosine of the half angle; atan2 stays exact for small turns, where an arc cosine of
    // W would not.
    const float degrees = 2 * std::atan2(axis.Magnitude(), std::abs(turn.W)) * RadiansToDegrees;
    // At the end the given angles are returned as they are, without rounding through quaternions.
    // Equal orientations leave no axis to turn about.
    if (progress == 1 || axis.Normalized() == Vector3::Zero) return end;
    return (from * Quaternion::AngleAxis(degrees * progress, axis.Normalized())).EulerAngles();
}

// The angles are scaled before they become a quaternion, so full rounds survive: 720 about Y at
// progress 0.25 is a turn of 180.
Vector3 AddedTurn(Vector3 start, Vector3 turn, float progress) {
    return (Quaternion::Euler(start) * Quaternion::Euler(turn * progress)).EulerAngles();
}

Path PathOf(RotateMode mode) {
    if (mode == RotateMode::Additive) return AddedTurn;
    // Straight treats the angles as plain numbers: from 10 to 370 is a full round, where
    // ShortestTurn would stand still.
    return mode == RotateMode::Shortest ? ShortestTurn : Straight;
}

// Reads the whole vector afresh at each step and replaces one component, so tweens on other axes
// of the same part can run at the same time.
Tween OneAxis(Target object, PosePart part, Axis axis, float end, float duration) {
    // Relies on Axis listing X, Y, Z in the order of the vector's indices.
    const int index = static_cast<int>(axis);
    const auto set = [=](float value) {
        Vector3 all = (*object.*part.Get)();
        all[index] = value;
        (*object.*part.Set)(all);
    };
    return To(*object, [=] { return (*object.*part.Get)()[index]; }, set, end, duration);
}

// The rise is added along Y of the part's own space, on top of the straight way. The linear ease
// replaces the one Custom sets, so the hops are not squeezed towards one end.
Tween Hop(Target object, PosePart part, Vector3 end, float height, int hops, float duration) {
    const auto path = [=](Vector3 from, Vector3 to, float progress) {
        // Zero or fewer hops count as one.
        return Straight(from, to, progress) + Vector3::Up * (height * TweenPaths::Hops(progress, std::max(hops, 1)));
    };
    return Along(object, part, end, duration, path).SetEase(Ease::Linear);
}

/// `level` scales the height of the direction: 0 keeps the object upright.
Tween Face(Target object, Vector3 point, float level, float duration) {
    // Shared by the reader, which notes the position when the start value is read, and the writer,
    // which aims from it. The aim therefore stays put if the object moves during the turn.
    const auto eye = std::make_shared<Vector3>();
    const auto read = [object, eye] {
        *eye = object->Position();
        return object->EulerAngles();
    };
    return Custom(*object, read, point, duration, [=](const TweenValue& from, const TweenValue& to, float progress) {
        // With level 0 a point 3 to the side and 4 up counts as 3 to the side, at the object's own
        // height.
        const Vector3 direction = ((to.Xyz - *eye) * Vector3{1, level, 1}).Normalized();
        // The point lies at the eye, or straight above or below it when level is 0: there is no
        // direction to face, so the angles stay untouched.
        if (direction == Vector3::Zero) return;
        object->SetEulerAngles(ShortestTurn(from.Xyz, Quaternion::LookRotation(direction).EulerAngles(), progress));
    });
}

// The punch travels as the tween's end value, but the path uses it as the size of the swing around
// the start. The count of swings is cut to a whole number: 10 a second for 0.35 seconds gives 3.
Tween Punch(Target object, PosePart part, Vector3 punch, float duration, int vibrato, float elasticity) {
    const auto path = [swing = TweenPaths::Punch(TruncateToInt(vibrato * duration), elasticity)](
                          Vector3 start, Vector3 size, float time) { return start + size * swing.Evaluate(time); };
    return Along(object, part, punch, duration, path).SetEase(Ease::Linear);
}

// The three curves are made once, with the tween, so a looping shake replays the same movement.
Tween Shake(Target object, PosePart part, Vector3 strength, float duration, int vibrato, float randomness) {
    const auto path = [axes = TweenPaths::Shake(TruncateToInt(vibrato * duration), randomness)](
                          Vector3 start, Vector3 size, float time) {
        // Multiplied axis by axis: a strength of {1, 0, 0} shakes X and leaves the others still.
        return start + size * Vector3{axes[0].Evaluate(time), axes[1].Evaluate(time), axes[2].Evaluate(time)};
    };
    return Along(object, part, strength, duration, path).SetEase(Ease::Linear);
}

}  // namespace

// Sets the default ease last; a caller such as Hop overrides it by setting its own on the returned
// tween.
Tween Custom(TweenOwner target, Reader read, TweenValue end, float duration, Writer write) {
    return Start(std::make_shared<ValueTweenState>(duration, std::move(read), end, std::move(write)), target)
        .SetEase(Ease::OutQuad);
}

// With an empty writer, ValueTweenState::Show returns before it would call the reader, so that can
// be empty too.
Tween Wait(TweenOwner target, float duration) {
    return Custom(target, {}, {}, duration, {});
}

// The handle that Start returns is dropped; the Sequence refers to the same state, already added
// and linked.
Sequence NewSequence(TweenOwner target) {
    const auto state = std::make_shared<SequenceState>();
    Start(state, target);
    return Sequence(state);
}

void Kill(TweenOwner targetOrId) {
    for (const Tween& tween : Runner().Find(targetOrId.Life)) tween.Kill();
}

void Complete(TweenOwner targetOrId, TweenCallbacks callbacks) {
    for (const Tween& tween : Runner().Find(targetOrId.Life)) tween.Complete(callbacks);
}

// Finding a tween is not enough: at least one found must still be active.
bool IsTweening(TweenOwner targetOrId) {
    return std::ranges::any_of(Runner().Find(targetOrId.Life), &Tween::IsActive);
}

Tween Move(Target object, Vector3 end, float duration) {
    return Along(object, WorldPosition, end, duration, Straight);
}

Tween Move(Target object, Axis axis, float end, float duration) {
    return OneAxis(object, WorldPosition, axis, end, duration);
}

Tween LocalMove(Target object, Vector3 end, float duration) {
    return Along(object, LocalPosition, end, duration, Straight);
}

Tween LocalMove(Target object, Axis axis, float end, float duration) {
    return OneAxis(object, LocalPosition, axis, end, duration);
}

Tween Jump(Target object, Vector3 end, float height, int hops, float duration) {
    return Hop(object, WorldPosition, end, height, hops, duration);
}

Tween LocalJump(Target object, Vector3 end, float height, int hops, float duration) {
    return Hop(object, LocalPosition, end, height, hops, duration);
}

Tween Scale(Target object, Vector3 end, float duration) {
    return Along(object, LocalScale, end, duration, Straight);
}

Tween Scale(Target object, float end, float duration) {
    return Scale(object, Vector3::One * end, duration);
}

Tween Scale(Target object, Axis axis, float end, float duration) {
    return OneAxis(object, LocalScale, axis, end, duration);
}

Tween Rotate(Target object, Vector3 degrees, float duration, RotateMode mode) {
    return Along(object, WorldAngles, degrees, duration, PathOf(mode));
}

// The default shortest mode compares orientations, so it does not matter which of several equal
// sets of Euler angles the quaternion yields.
Tween Rotate(Target object, Quaternion end, float duration) {
    return Rotate(object, end.EulerAngles(), duration);
}

Tween LocalRotate(Target object, Vector3 degrees, float duration, RotateMode mode) {
    return Along(object, LocalAngles, degrees, duration, PathOf(mode));
}

Tween LocalRotate(Target object, Quaternion end, float duration) {
    return LocalRotate(object, end.EulerAngles(), duration);
}

Tween LookAt(Target object, Vector3 point, float duration) {
    return Face(object, point, 1, duration);
}

Tween LookAtLevel(Target object, Vector3 point, float duration) {
    return Face(object, point, 0, duration);
}

// Swings the local position, so the object keeps following a moving parent.
Tween PunchPosition(Target object, Vector3 punch, float duration, int vibrato, float elasticity) {
    return Punch(object, LocalPosition, punch, duration, vibrato, elasticity);
}

// The swing is added to the Euler angles number by number, not combined as a rotation.
Tween PunchRotation(Target object, Vector3 punch, float duration, int vibrato, float elasticity) {
    return Punch(object, LocalAngles, punch, duration, vibrato, elasticity);
}

Tween PunchScale(Target object, Vector3 punch, float duration, int vibrato, float elasticity) {
    return Punch(object, LocalScale, punch, duration, vibrato, elasticity);
}

Tween ShakePosition(Target object, Vector3 strength, float duration, int vibrato, float randomness) {
    return Shake(object, LocalPosition, strength, duration, vibrato, randomness);
}

Tween ShakeRotation(Target object, Vector3 strength, float duration, int vibrato, float randomness) {
    return Shake(object, LocalAngles, strength, duration, vibrato, randomness);
}

Tween ShakeScale(Target object, Vector3 strength, float duration, int vibrato, float randomness) {
    return Shake(object, LocalScale, strength, duration, vibrato, randomness);
}

}  // namespace Engine::Tweens
