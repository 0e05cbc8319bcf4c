#pragma once

#include <functional>
#include <type_traits>

#include "engine/tween/Tween.h"

namespace Engine {

class SceneObject;

enum class Axis { X, Y, Z };

enum class RotateMode {
    /// Turns to the angles by the shortest way.
    Shortest,
    /// Runs each Euler angle from what it reads now, between 0 and 360, to the given one, however far that is.
    Beyond360,
    /// Turns by the angles, about the object's own axes.
    Additive,
};

/// Makes tweens. Each starts with the next `Tweens` phase, reads its start value then, runs whether or not its target
/// is active, and is killed when the target is destroyed. Durations are seconds.
namespace Tweens {

using Target = const Ref<SceneObject>&;
using Reader = std::function<TweenValue()>;
/// Progress runs from 0 to 1, and beyond with an overshooting ease or incremental loops.
using Writer = std::function<void(const TweenValue& start, const TweenValue& end, float progress)>;

/// A tween that finds its own way from the start value to the end value.
Tween Custom(TweenOwner target, Reader read, TweenValue end, float duration, Writer write);

/// Takes a float, `Vector2`, `Vector3` or `Color` from what `get` gives at the start to `end`.
template <class Getter, class Setter, class T = std::decay_t<std::invoke_result_t<Getter&>>>
Tween To(TweenOwner target, Getter get, Setter set, std::type_identity_t<T> end, float duration) {
    return Custom(target, std::move(get), end, duration,
                  [set](const TweenValue& from, const TweenValue& to, float progress) {
                      set(static_cast<T>(TweenValue::Between(from, to, progress)));
                  });
}

/// Hands `set` every step from one value to another.
template <class T, class Setter>
Tween Value(TweenOwner target, T start, std::type_identity_t<T> end, float duration, Setter set) {
    return To(target, [start] { return start; }, std::move(set), end, duration);
}

/// Changes nothing; it is there for its callbacks.
Tween Wait(TweenOwner target, float duration);

Sequence NewSequence(TweenOwner target = nullptr);

/// Ends every tween with that target or id. The members of a sequence answer only through the sequence.
void Kill(TweenOwner targetOrId);
void Complete(TweenOwner targetOrId, TweenCallbacks callbacks = TweenCallbacks::Run);
bool IsTweening(TweenOwner targetOrId);

Tween Move(Target object, Vector3 end, float duration);
Tween Move(Target object, Axis axis, float end, float duration);
Tween LocalMove(Target object, Vector3 end, float duration);
Tween LocalMove(Target object, Axis axis, float end, float duration);

/// Moves in hops that rise `height` above the straight way.
Tween Jump(Target object, Vector3 end, float height, int hops, float duration);
Tween LocalJump(Target object, Vector3 end, float height, int hops, float duration);

Tween Scale(Target object, Vector3 end, float duration);
Tween Scale(Target object, float end, float duration);
Tween Scale(Target object, Axis axis, float end, float duration);

Tween Rotate(Target object, Vector3 degrees, float duration, RotateMode mode = RotateMode::Shortest);
Tween Rotate(Target object, Quaternion end, float duration);
Tween LocalRotate(Target object, Vector3 degrees, float duration, RotateMode mode = RotateMode::Shortest);
Tween LocalRotate(Target object, Quaternion end, float duration);

/// Turns to face the point as seen from where the object is at the start.
Tween LookAt(Target object, Vector3 point, float duration);
/// The same, about the vertical only.
Tween LookAtLevel(Target object, Vector3 point, float duration);

/// These knock the local pose out by `punch` and let it swing back to where it was. `vibrato` is swings a second;
/// `elasticity`, from 0 to 1, is how far they go past the start.
Tween PunchPosition(Target object, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween PunchRotation(Target object, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween PunchScale(Target object, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);

/// These shake the local pose by up to `strength`, fading out. `randomness` is in degrees: at 0 the swings are regular.
Tween ShakePosition(Target object, Vector3 strength, float duration, int vibrato = 10, float randomness = 90);
Tween ShakeRotation(Target object, Vector3 strength, float duration, int vibrato = 10, float randomness = 90);
Tween ShakeScale(Target object, Vector3 strength, float duration, int vibrato = 10, float randomness = 90);

}  // namespace Tweens
}  // namespace Engine
