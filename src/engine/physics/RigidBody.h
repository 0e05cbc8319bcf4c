#pragma once

#include <memory>
#include <vector>

#include "base/Enum.h"
#include "engine/physics/walking/WalkerBuild.h"
#include "engine/scene/Component.h"

namespace Engine {

class SimulatedBody;
struct ColliderProxy;

/// A force and an acceleration act for one physics step; the other two change the velocity outright.
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

/// A set of the world's axes.
BOREA_ENUM(FrozenAxes, None, X, Y, XY, Z, XZ, YZ, XYZ);

/// Makes the colliders at and below its object one body, which sets off triggers.
/// A dynamic body is moved by forces. A kinematic one goes where it is put, or walks with `MovePosition`.
/// Setting the object's pose is a teleport for either, and keeps the velocity.
class RigidBody final : public Component {
public:
    RigidBody();
    ~RigidBody() override;

    void Describe(Fields& fields) override;

    /// Walks, at once, towards the x and z of a point: along walls, up steps and with its feet on the ground.
    void MovePosition(Vector3 target);

    bool IsKinematic() const { return _isKinematic; }
    /// Becoming kinematic stops the body.
    void SetKinematic(bool isKinematic);

    Vector3 Velocity() const { return _velocity; }
    /// In radians a second.
    Vector3 AngularVelocity() const { return _angularVelocity; }
    // A kinematic body ignores these four.
    void SetVelocity(Vector3 velocity);
    void SetAngularVelocity(Vector3 radiansPerSecond);
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);

    /// A body without solid colliders never falls: it would have nothing to land on.
    bool UsesGravity() const { return _usesGravity; }
    void SetUsesGravity(bool usesGravity) { _usesGravity = usesGravity; }
    /// About the share of its speed that the body loses in a second.
    float Drag() const { return _drag; }
    void SetDrag(float drag) { _drag = drag; }
    /// In the object's own space; its origin unless set. The inertia always follows the solid colliders.
    void SetCenterOfMass(Vector3 center);

    /// The body in the simulation. For ties, during a step.
    SimulatedBody& Simulated() const { return *_simulated; }
    Vector3 WorldCenterOfMass() const { return Owner().TransformPoint(_centerOfMass); }

private:
    friend class PhysicsWorld;

    void OnEnable() override;
    void OnDisable() override;
    void OnPoseChanged() override;
    void RegroupColliders();

    void Walk(Vector2 motion);
    void KeepFalling();
    void PlaceInSimulation();
    void Launch(float seconds);
    void TakeResult();

    bool _isKinematic = false;
    bool _usesGravity = true;
    float _mass = 1;
    float _drag = 0;
    float _angularDrag = 0.05f;
    float _friction = 0.6f;
    Vector3 _centerOfMass;
    FrozenAxes _frozenPosition = FrozenAxes::None;
    FrozenAxes _frozenRotation = FrozenAxes::None;
    LayerMask _passesThrough;
    WalkerBuild _walker;

    Vector3 _velocity;
    Vector3 _angularVelocity;
    /// Gathered for the next step.
    Vector3 _velocityChange, _spinChange, _angularImpulse;
    /// Above 0 while a walker is in the air.
    float _fallSpeed = 0;
    Vector3 _walkedTo;
    bool _hasWalked = false;

    std::vector<ColliderProxy*> _solids;
    /// Present while it is enabled.
    std::unique_ptr<SimulatedBody> _simulated;
    /// Whether the simulation has yet to hear of a change.
    bool _isStale = true;
};

}  // namespace Engine
