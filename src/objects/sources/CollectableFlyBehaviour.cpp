/*
 * Moves its object from where it stands to a target or a fixed point, a step each frame, then
 * calls back. Both public calls store the flight in members and start FlyAsync, which goes on
 * reading them at each step, so a new flight must not begin before the last has ended.
 */
#include "objects/sources/CollectableFlyBehaviour.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Waits.h"
#include "engine/tween/Tweens.h"
#include "framework/haptics/IHapticService.h"
#include "presentation/haptics/GameHapticClips.h"

namespace Borea {

void CollectableFlyBehaviour::Describe(Fields& field) {
    field("type", _type);
}

void CollectableFlyBehaviour::FlyToTarget(Ref<SceneObject> target, CollectableFlyOptions options, Callback onComplete) {
    _flyMode = FlyMode::Target;
    _target = std::move(target);
    _options = std::move(options);
    FlyAsync(std::move(onComplete)).Forget();
}

void CollectableFlyBehaviour::FlyToPosition(Vector3 position, CollectableFlyOptions options, Callback onComplete) {
    _flyMode = FlyMode::Position;
    // With no target, EndPoint keeps returning the position stored below.
    _target = nullptr;
    _targetPosition = position + options.TargetLocalOffset;
    _options = std::move(options);
    FlyAsync(std::move(onComplete)).Forget();
}

Task<> CollectableFlyBehaviour::FlyAsync(Callback onComplete) {
    const Vector3 start = Owner().Position();
    const Vector3 startScale = Owner().LocalScale();
    const Quaternion startRotation = Owner().Rotation();
    const Quaternion endRotation = _flyMode == FlyMode::Target ? _target->Rotation() : Quaternion::Identity;
    const float duration = _options.FlightDuration;
    // The object grows from nothing during the first third, 0.2 s of a 0.6 s flight, and
    // ScaleCurve takes over after that.
    const Tween growing = Tweens::Scale(Owner(), startScale, duration / 3).From(Vector3::Zero);

    // A duration of 0 skips the loop, so nothing is divided by it and the object lands at once.
    for (float elapsed = 0; elapsed < duration; elapsed += GameTime().Delta) {
        const float t = elapsed / duration;
        const Vector3 end = EndPoint();
        // An end at height 1, a JumpForce of 1.5 and a curve value of 0.5 lift it by 1.25.
        const float lift = (end.Y + _options.JumpForce) * _options.HeightCurve.Evaluate(t);
        Owner().SetPosition(Lerp(start, end, _options.FlightCurve.Evaluate(t)) + Vector3::Up * lift);
        if (!growing.IsActive()) Owner().SetLocalScale(startScale * _options.ScaleCurve.Evaluate(t));
        if (_options.WithRotation) Owner().SetRotation(Slerp(startRotation, endRotation, t));
        co_await NextFrame();
    }

    growing.Kill();
    // If the target vanished on the way, the object stays at the point where it was last seen.
    if (_target) {
        Owner().SetParent(_target);
        Owner().SetLocalPose(Vector3::Zero, Quaternion::Identity, startScale);
    } else {
        Owner().SetPosition(EndPoint());
    }
    Owner().SetLocalScale(startScale);
    if (onComplete) onComplete();
    Haptic().Accumulate(Share(CollectClip{"collect-default", 0}));
}

Vector3 CollectableFlyBehaviour::EndPoint() {
    if (_target) _targetPosition = _target->TransformPoint(_options.TargetLocalOffset);
    return _targetPosition;
}

}  // namespace Borea
