/*
 * Couples a scene object to a SimulatedBody. Setters and force calls only gather motion; Launch
 * combines it with gravity and drag and hands it over, and TakeResult brings the velocities and
 * pose back. PlaceInSimulation sends the shapes, mass and pose again whenever something has marked
 * the body stale. Walking is a separate path: MovePosition moves the object at once through a
 * Walker, and KeepFalling carries on a drop that it began.
 */
#include "engine/physics/RigidBody.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/dynamics/SimulatedBody.h"
#include "engine/physics/walking/Walker.h"
#include "engine/physics/world/ColliderProxy.h"
#include "engine/physics/world/PhysicsWorld.h"
#include "engine/scene/Application.h"
#include "engine/scene/Fields.h"

namespace Engine {
namespace {

/// A walker drops faster than a stone, which looks heavy rather than floating.
constexpr float WalkerGravity = 25;

Vector3 FreedomOf(FrozenAxes frozen) {
    Vector3 freedom;
    // Bit 0 stands for X, bit 1 for Y and bit 2 for Z, so a frozen value of 5 gives a freedom of
    // (0, 1, 0).
    for (int axis = 0; axis < 3; ++axis) freedom[axis] = (static_cast<int>(frozen) >> axis & 1) ? 0 : 1;
    return freedom;
}

float DurationOf(ForceMode mode) {
    // Forces and accelerations act over one fixed step; the other modes count in full at once.
    return mode == ForceMode::Force || mode == ForceMode::Acceleration ? FrameTime::FixedDelta : 1;
}

bool DependsOnMass(ForceMode mode) {
    return mode == ForceMode::Force || mode == ForceMode::Impulse;
}

void RequireFinite(Vector3 value, std::string_view what) {
    // One infinite or NaN component spoils the squared length, so a single test covers all three.
    if (!std::isfinite(value.SqrMagnitude())) throw ArgumentError(fmt::format("a body's {} must be finite", what));
}

}  // namespace

static void ReadField(const FieldValue& value, WalkerBuild& out) {
    value.ReadObject([&](Fields& fields) {
        fields("radius", out.Radius);
        fields("height", out.Height);
        fields("stepHeight", out.StepHeight);
        fields("slopeLimit", out.SlopeLimit);
        fields("glide", out.Glide);
        fields("slideGain", out.SlideGain);
    });
    if (out.Radius <= 0 || out.SlopeLimit <= 0 || out.SlopeLimit >= 90) {
        value.Expected("a radius above 0 and a slope limit between 0 and 90");
    }
    if (out.SlideGain < 1) value.Expected("a slide gain of 1 or more");
}

RigidBody::RigidBody() = default;
RigidBody::~RigidBody() = default;

void RigidBody::Describe(Fields& fields) {
    fields("kinematic", _isKinematic);
    fields("gravity", _usesGravity);
    fields("mass", _mass);
    fields("drag", _drag);
    fields("angularDrag", _angularDrag);
    fields("friction", _friction);
    fields("centerOfMass", _centerOfMass);
    fields("freezePosition", _frozenPosition);
    fields("freezeRotation", _frozenRotation);
    fields("passesThrough", _passesThrough);
    fields("walker", _walker);
    // AddForce divides by the mass, and PlaceInSimulation uses a mass of 0 to mean kinematic.
    if (fields.IsReading() && _mass <= 0) throw ContentError("the mass must be above 0");
}

void RigidBody::MovePosition(Vector3 target) {
    RequireFinite(target, "target");
    // The target's height is ignored; the walker and its fall speed decide that.
    Walk((target - Owner().Position()).XZ());
    _hasWalked = true;
}

void RigidBody::SetKinematic(bool isKinematic) {
    if (std::exchange(_isKinematic, isKinematic) == isKinematic) return;
    // Nothing gathered in one mode may act in the other. The body is stale because its simulated
    // mass switches between 0 and the real one.
    _velocity = _angularVelocity = _velocityChange = _spinChange = _angularImpulse = {};
    _isStale = true;
}

void RigidBody::SetVelocity(Vector3 velocity) {
    RequireFinite(velocity, "velocity");
    if (!_isKinematic) _velocity = velocity;
}

void RigidBody::SetAngularVelocity(Vector3 radiansPerSecond) {
    RequireFinite(radiansPerSecond, "angular velocity");
    if (!_isKinematic) _angularVelocity = radiansPerSecond;
}

void RigidBody::AddForce(Vector3 force, ForceMode mode) {
    RequireFinite(force, "force");
    // An impulse of 10 on a mass of 2 adds 5 to the velocity.
    if (!_isKinematic) _velocityChange += force * DurationOf(mode) / (DependsOnMass(mode) ? _mass : 1);
}

void RigidBody::AddTorque(Vector3 torque, ForceMode mode) {
    RequireFinite(torque, "torque");
    // Torque that depends on mass is passed on as an impulse, undivided, because the inertia it
    // needs isn't held here.
    if (!_isKinematic) (DependsOnMass(mode) ? _angularImpulse : _spinChange) += torque * DurationOf(mode);
}

void RigidBody::SetCenterOfMass(Vector3 center) {
    _centerOfMass = center;
    _isStale = true;
}

void RigidBody::OnEnable() {
    PhysicsWorld& world = PhysicsWorld::Current();
    _simulated = std::make_unique<SimulatedBody>(world.Simulation());
    // The new simulated body has nothing placed in it yet.
    _isStale = true;
    world.Add(*this);
    RegroupColliders();
}

void RigidBody::OnDisable() {
    PhysicsWorld::Current().Remove(*this);
    // Goes after the removal, so the world lets go while the simulated body still exists.
    _simulated.reset();
    _fallSpeed = 0;
    RegroupColliders();
}

void RigidBody::OnPoseChanged() {
    _isStale = true;
}

void RigidBody::RegroupColliders() {
    // Colliders below may now belong to a different nearest body, both when this one appears and
    // when it goes.
    for (const Ref<Collider>& collider : Owner().GetComponentsInChildren<Collider>()) collider->MarkStale();
}

void RigidBody::Walk(Vector2 motion) {
    const Vector3 feet = Owner().Position();
    Walker& walker = PhysicsWorld::Current().SurveyFor(*this, Walker::Reach(_walker, feet, motion));
    // Speed grows before the move. If a step took 0.02 s, the first would reach 0.5 and drop 0.01,
    // the second 1 and 0.02.
    const float fallSpeed = _fallSpeed + WalkerGravity * FrameTime::FixedDelta;
    Owner().SetPosition(walker.Move(feet, motion, fallSpeed * FrameTime::FixedDelta));
    _fallSpeed = walker.IsFalling() ? fallSpeed : 0;
    _walkedTo = Owner().Position();
}

// A walker that stops in the air lands by itself, unless something else has taken hold of it since.
void RigidBody::KeepFalling() {
    // The flag is cleared on each call. A walk since the last call has already included its fall,
    // so falling here too would count it twice.
    if (std::exchange(_hasWalked, false) || _fallSpeed == 0) return;
    // An exact comparison: any other change of position ends the fall and its speed.
    if (Owner().Position() == _walkedTo) {
        Walk({});
    } else {
        _fallSpeed = 0;
    }
}

void RigidBody::PlaceInSimulation() {
    if (!std::exchange(_isStale, false)) return;
    std::vector<CollisionShape> solids;
    for (const ColliderProxy* solid : _solids) solids.push_back(solid->Shape);
    _simulated->Place({.Mass = _isKinematic ? 0 : _mass,
                       .Friction = _friction,
                       .MoveFreedom = FreedomOf(_frozenPosition),
                       .TurnFreedom = FreedomOf(_frozenRotation),
                       .LayerBit = LayerMask{}.With(Owner().Layer()).Bits,
                       .Meets = ~_passesThrough.Bits},
                      WorldCenterOfMass(), Owner().Rotation(), solids);
}

void RigidBody::Launch(float seconds) {
    // A body without solids doesn't fall. Gravity joins as a change of velocity, so the mass plays
    // no part.
    if (_usesGravity && _simulated->HasSolids()) _velocityChange += Physics::Gravity * seconds;
    // Dividing lets a large drag slow the body but not reverse it: speed 10 with drag 1 over 0.5 s
    // becomes 10 / 1.5, about 6.7. The gathered change is emptied so that it acts once.
    _velocity = (_velocity + std::exchange(_velocityChange, {})) / (1 + _drag * seconds);
    _angularVelocity = (_angularVelocity + std::exchange(_spinChange, {})) / (1 + _angularDrag * seconds);
    _simulated->SetMotion(_velocity, _angularVelocity, std::exchange(_angularImpulse, {}));
}

void RigidBody::TakeResult() {
    _velocity = _simulated->Velocity();
    _angularVelocity = _simulated->AngularVelocity();
    const bool isAtRest = _angularVelocity == Vector3::Zero && _simulated->Center() == WorldCenterOfMass();
    // A resting body's pose isn't rewritten.
    if (isAtRest) return;
    if (_frozenRotation != FrozenAxes::XYZ) Owner().SetRotation(_simulated->Rotation());
    // Must follow the rotation, because the offset from the object's origin to its centre of mass
    // turns with it.
    Owner().SetPosition(_simulated->Center() - Owner().LocalToWorld().TransformVector(_centerOfMass));
}

}  // namespace Engine
