#pragma once

#include <optional>

#include "engine/physics/RigidBody.h"
#include "engine/physics/dynamics/BodyTie.h"

namespace Engine {

/// Welds the body on its object to another, as the two stand at the first physics step after it is enabled.
class FixedJoint final : public Component, private BodyTie {
public:
    void Describe(Fields& fields) override;

private:
    /// The body's centre of mass and rotation, as the connected body sees them.
    struct Seat {
        Vector3 Center;
        Quaternion Rotation;
    };

    void OnEnable() override;
    void OnDisable() override;
    std::unique_ptr<BodyLink> Link(Simulation& simulation) override;

    Ref<RigidBody> _connected;
    std::optional<Seat> _seat;
};

}  // namespace Engine
