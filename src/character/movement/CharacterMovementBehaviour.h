#pragma once

#include "base/Subject.h"
#include "framework/injection/InjectContextBehaviour.h"
#include "model/character/CharacterValues.h"

namespace Engine {
class RigidBody;
}

namespace Borea {

class IBoosterService;

/// Turns and moves the character, one physics step at a time.
class CharacterMovementBehaviour final : public InjectContextBehaviour {
public:
    void Describe(Fields& field) override;

    /// One step. Any tilt walks at full speed; `ropedPosition` is zero when no settler is on the rope.
    void SetValues(Vector2 input, MovementType type, Vector3 ropedPosition);

    bool Walking() const { return _walkingProperty.Value(); }
    /// The current value at once, then each change.
    Observable<bool> WalkingListener() const { return _walkingProperty; }

private:
    void OnInjectComplete() override;

    Ref<RigidBody> _rb;
    /// Stays ahead of the character while it walks.
    Ref<SceneObject> _target;
    Ref<SceneObject> _speedVfxObject;
    Ref<SceneObject> _maxSpeedVfxObject;
    Service<IBoosterService> _boosterService;
    ReactiveProperty<bool> _walkingProperty;
};

/// The heading after one step of turning, which covers `share` of the difference. It is shorter than 1 during a turn,
/// and never zero.
Vector3 TurnTowards(Vector3 forward, Vector3 direction, float share);

/// The part of a step that the rope to a settler allows: all of it, none, or the same length along the rope's circle.
Vector3 StepOnLeash(Vector3 position, Vector3 step, Vector3 ropedPosition);

}  // namespace Borea
