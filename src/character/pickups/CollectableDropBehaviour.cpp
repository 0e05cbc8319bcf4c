/*
 * Tosses a pickup from above a point with a random sideways push, turn and spin, then pulls it
 * down harder than ordinary gravity in each physics step.
 */
#include "character/pickups/CollectableDropBehaviour.h"

#include "base/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"

namespace Borea {

void CollectableDropBehaviour::Describe(Fields& field) {
    CollectableBehaviour::Describe(field);
    field("impulse", _impulse);
    field("rotationImpulse", _rotationImpulse);
    field("horizontalImpulse", _horizontalImpulse);
    field("gravityMultiplier", _gravityMultiplier);
    field("upOffset", _upOffset);
    field("rb", _rb);
    field("colliders", _colliders);
}

void CollectableDropBehaviour::Render(Vector3 position) {
    // The two sides are drawn separately, so the push fills a square: with 5 it can reach about
    // 7.07 towards a corner.
    const float x = SharedRandom::Range(-_horizontalImpulse, _horizontalImpulse);
    const float z = SharedRandom::Range(-_horizontalImpulse, _horizontalImpulse);
    Owner().SetPosition(position + Vector3::Up * _upOffset);
    Owner().SetRotation(SharedRandom::Rotation());
    // Grows from half size to full in half a second, overshooting slightly before it settles.
    Tweens::Scale(Owner(), 1, 0.5f).From(0.5f).SetEase(Ease::OutBack);

    _rb->AddForce({x, _impulse, z}, ForceMode::Impulse);
    _rb->AddTorque(SharedRandom::InsideUnitSphere() * _rotationImpulse, ForceMode::Impulse);
}

void CollectableDropBehaviour::SetKinematic(bool isKinematic) {
    for (const Ref<Collider>& collider : _colliders) collider->SetEnabled(!isKinematic);
    _rb->SetKinematic(isKinematic);
}

void CollectableDropBehaviour::FixedUpdate() {
    // Acceleration ignores the mass. Added to the ordinary pull, a multiplier of 7 makes eight
    // times gravity in all; a body without gravity gets neither.
    if (_rb->UsesGravity()) _rb->AddForce(Physics::Gravity * _gravityMultiplier, ForceMode::Acceleration);
}

}  // namespace Borea
