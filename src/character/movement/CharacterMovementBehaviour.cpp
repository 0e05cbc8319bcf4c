/*
 * Moves a rigid body on the ground plane by one fixed step for each call of SetValues. The input
 * becomes a direction, TurnTowards bends the current heading towards it, and StepOnLeash cuts or
 * redirects the step to suit the rope before the body is moved. The new heading is written back to
 * the owner, so the next step turns on from there. The walking state and its effect are updated
 * first, also on steps without movement.
 */
#include "character/movement/CharacterMovementBehaviour.h"

#include "character/CharacterRules.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Application.h"
#include "engine/scene/Fields.h"
#include "model/user/DevelopSettings.h"
#include "model/user/IUserService.h"
#include "world/boosters/IBoosterService.h"

namespace Borea {
namespace {

constexpr float LookAtMagnitudeMinThreshold = 0.05f;
constexpr float LookAtMagnitudeMaxThreshold = 2;
constexpr float LookAtOffsetMultiplier = 2;

constexpr float MaxRopedDistance = 5;
/// At the end of the rope, a step within this angle of straight away is refused.
constexpr float RopedMoveAngle = 45;

// Turn rates, per second.
constexpr float WalkRotation = 26;
constexpr float RunRotation = 35;
constexpr float FreezingRotation = 30;
constexpr float ShootingRotation = 35;
constexpr float VaradaRotation = 35;

/// A turn back is aimed this many degrees off, so that it has a side to go round by.
constexpr float ReversalNudge = 20;
constexpr float ReversalAngle = 175;

struct Pace {
    float Speed = 0;
    float TurnRate = 0;
};

Pace PaceOf(MovementType type, const DevelopSettings& settings) {
    switch (type) {
        case MovementType::Walk: return {settings.WalkSpeed, WalkRotation};
        case MovementType::Run: return {settings.RunSpeed, RunRotation};
        case MovementType::Freezing: return {settings.FreezingSpeed, FreezingRotation};
        case MovementType::Shooting: return {settings.ShootingSpeed, ShootingRotation};
        case MovementType::Varada: return {settings.VaradaSpeed, VaradaRotation};
        // Any other type gets no speed and no turn rate, so the character keeps its place and
        // heading.
        default: return {};
    }
}

float SignedAngle(Vector3 from, Vector3 to) {
    return Cross(from, to).Y >= 0 ? Angle(from, to) : -Angle(from, to);
}

}  // namespace

Vector3 TurnTowards(Vector3 forward, Vector3 direction, float share) {
    const float angle = SignedAngle(forward, direction);
    // Blending two opposite directions can pass through zero length, which has no heading. At 180
    // degrees the goal is pulled back by 20 to 160, so the turn goes round on one side.
    if (std::abs(angle) > ReversalAngle) {
        direction = Quaternion::AngleAxis(-std::copysign(ReversalNudge, angle), Vector3::Up) * direction;
    }
    return Lerp(forward, direction, share);
}

Vector3 StepOnLeash(Vector3 position, Vector3 step, Vector3 ropedPosition) {
    const Vector3 outwards = position + step - ropedPosition;
    if (ropedPosition.SqrMagnitude() < 1e-10f || outwards.Magnitude() <= MaxRopedDistance) return step;

    const float angle = SignedAngle(step, outwards);
    // The step leads back towards the settler or along the circle, so it is allowed even beyond
    // the rope's length.
    if (std::abs(angle) >= 90) return step;
    if (std::abs(angle) < RopedMoveAngle) return Vector3::Zero;
    // Turns the step until it is at right angles to the rope: one that is 60 degrees off the
    // outward line is rotated by 30 away from it.
    return Quaternion::AngleAxis(angle >= 0 ? angle - 90 : angle + 90, Vector3::Up) * step;
}

void CharacterMovementBehaviour::Describe(Fields& field) {
    field("rb", _rb);
    field("target", _target);
    field("speedVfxObject", _speedVfxObject);
    field("maxSpeedVfxObject", _maxSpeedVfxObject);
    field.Inject("_boosterService", _boosterService);
}

void CharacterMovementBehaviour::OnInjectComplete() {
    _rb->SetCenterOfMass(Vector3::Zero);
    User().UpdateListener().Subscribe(this, [this](const Shared<IReadOnlyUser>& user) {
        _speedVfxObject->SetActive(CharacterRules::IsBoosting(*user, BoosterType::Speed));
    });
}

void CharacterMovementBehaviour::SetValues(Vector2 input, MovementType type, Vector3 ropedPosition) {
    const Vector3 direction = Vector3{input.X, 0, input.Y}.Normalized();
    // The direction is already normalised, so this tells a tilt from no tilt and not a light one
    // from a full one.
    const float length = direction.Magnitude();
    const bool walking = length > LookAtMagnitudeMinThreshold && length <= LookAtMagnitudeMaxThreshold;
    _walkingProperty.SetValue(walking);
    // Uses the raw input, unlike the speed: a tilt of 0.5 puts the target 1 ahead, a full one 2.
    _target->SetLocalPosition(walking ? Vector3::Forward * input.Magnitude() * LookAtOffsetMultiplier : Vector3::Zero);
    _maxSpeedVfxObject->SetActive(walking);
    // Leaves only now, since a stop has to reset the walking state, the target and the effect
    // above.
    if (!walking) return;

    const Shared<DevelopSettings> settings = CharacterRules::DevelopSettingsOf(*this);
    const Pace pace = PaceOf(type, *settings);
    const float speed = pace.Speed * (_boosterService->Active(BoosterType::Speed) ? settings->BoosterSpeedFactor : 1);

    // With a fixed step of 0.02 seconds, a walk covers 0.52 of the difference. In a right-angled
    // turn the result is then about 0.71 long, and since it also scales the step below, the
    // character slows down while it turns.
    const Vector3 forward = TurnTowards(Owner().Forward(), direction, pace.TurnRate * FrameTime::FixedDelta);
    Owner().SetForward(forward);
    const Vector3 position = Owner().Position();
    _rb->MovePosition(position + StepOnLeash(position, forward * speed * FrameTime::FixedDelta, ropedPosition));
}

}  // namespace Borea
