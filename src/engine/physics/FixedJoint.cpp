/*
 * Registers with the world while enabled and builds the weld when Link is called. The seat is
 * measured by the first Link that finds both bodies simulated, and later links reuse it, so a
 * rebuilt weld keeps the original offset.
 */
#include "engine/physics/FixedJoint.h"

#include "engine/physics/dynamics/BodyLink.h"
#include "engine/physics/world/PhysicsWorld.h"
#include "engine/scene/Fields.h"

namespace Engine {
namespace {

bool IsSimulated(const Ref<RigidBody>& body) {
    return body && body->IsActiveAndEnabled();
}

}  // namespace

void FixedJoint::Describe(Fields& fields) {
    fields("connected", _connected);
    if (fields.IsReading() && !Owner().GetComponent<RigidBody>()) throw ContentError("its object needs a RigidBody");
}

void FixedJoint::OnEnable() {
    // Forgetting the seat makes the next link measure where the bodies stand now.
    _seat.reset();
    PhysicsWorld::Current().Add(*this);
}

void FixedJoint::OnDisable() {
    PhysicsWorld::Current().Remove(*this);
}

std::unique_ptr<BodyLink> FixedJoint::Link(Simulation& simulation) {
    const Ref<RigidBody> body = Owner().GetComponent<RigidBody>();
    if (!IsSimulated(body) || !IsSimulated(_connected) || body == _connected) return nullptr;

    const Vector3 origin = _connected->WorldCenterOfMass();
    const Quaternion turn = _connected->Owner().Rotation();
    // Taken before the kinematic test below, so two kinematic bodies also fix their seat, ready
    // for when one is released.
    if (!_seat) _seat = {turn.Inverse() * (body->WorldCenterOfMass() - origin), turn.Inverse() * Owner().Rotation()};
    if (body->IsKinematic() && _connected->IsKinematic()) return nullptr;
    return BodyLink::Weld(simulation, body->Simulated(), _connected->Simulated(), origin + turn * _seat->Center,
                          turn * _seat->Rotation);
}

}  // namespace Engine
