#pragma once

#include "character/pickups/CollectableBehaviour.h"

namespace Engine {
class RigidBody;
}

namespace Borea {

/// A pickup that is tossed out of a slain enemy and lies where it lands.
class CollectableDropBehaviour final : public CollectableBehaviour {
public:
    void Describe(Fields& field) override;

    /// Throws it up from above the point.
    void Render(Vector3 position);
    /// A kinematic drop touches nothing.
    void SetKinematic(bool isKinematic);

private:
    void FixedUpdate() override;

    float _impulse = 8;
    float _rotationImpulse = 1;
    float _horizontalImpulse = 5;
    /// On top of the ordinary gravity.
    float _gravityMultiplier = 7;
    float _upOffset = 2;
    Ref<RigidBody> _rb;
    std::vector<Ref<Collider>> _colliders;
};

}  // namespace Borea
