/*
 * Runs a rope twice over: as a strand that swings for the eye in every frame, and as a tether that
 * the simulation asks for through `Link`. Both take their ends from the two connections and their
 * length from the spawn curve, but the strand never feeds back into the tether. Enabling lays the
 * strand before the rope joins the physics world, and disabling takes it out again.
 */
#include "engine/physics/Rope.h"

#include <algorithm>

#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/dynamics/BodyLink.h"
#include "engine/physics/world/PhysicsWorld.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Application.h"
#include "engine/scene/Fields.h"

namespace Engine {
namespace {

/// A longer frame slows the swing instead of upsetting it.
constexpr float LongestSwing = 1.f / 30;

// Null stands for the world: an end without an enabled dynamic body holds like a fixed point. The
// object must be set, so callers test `IsTied` first.
SimulatedBody* PulledBy(const RopeConnection& connection) {
    const Ref<RigidBody> body = connection.Object->GetComponentInParent<RigidBody>();
    return body && body->IsActiveAndEnabled() && !body->IsKinematic() ? &body->Simulated() : nullptr;
}

}  // namespace

void RopeConnection::Describe(Fields& fields) {
    fields("object", Object);
    fields("anchor", Anchor);
}

void Rope::Describe(Fields& fields) {
    fields.Required("start", _start);
    fields.Required("end", _end);
    fields.Required("spawnPoints", _spawnPoints);
    fields("segments", _segments);
    fields("sag", _sag);
    fields.Optional("line", _line);
    // `LayAlong` divides by the number of segments, and `Step` by the points less one.
    if (fields.IsReading() && (_spawnPoints.size() < 2 || _segments < 1)) {
        throw ContentError("a rope needs two spawn points and a segment");
    }
}

void Rope::SetSpawnPoint(int index, Vector3 point) {
    if (index < 0 || index >= std::ssize(_spawnPoints)) {
        throw OutOfRangeError(fmt::format("the rope {} has no spawn point {}", Owner().Path(), index));
    }
    _spawnPoints[index] = point;
}

void Rope::Reset() {
    _strand.LayAlong(SpawnCurve(), _segments);
}

void Rope::OnEnable() {
    Reset();
    PhysicsWorld::Current().Add(*this);
}

void Rope::OnDisable() {
    PhysicsWorld::Current().Remove(*this);
}

void Rope::LateUpdate() {
    // The strand keeps its speed as the distance moved in the last step, so even a step of zero
    // seconds would move it on.
    if (!IsTied() || GameTime().Delta == 0) return;
    _strand.Step(_start.Position(), _end.Position(), RopeStrand::LengthOf(SpawnCurve()), Physics::Gravity * _sag,
                 std::min(GameTime().Delta, LongestSwing));
    if (!_line) return;
    _line->SetWorldSpace(true);
    _line->SetPoints(Points());
}

std::unique_ptr<BodyLink> Rope::Link(Simulation& simulation) {
    // Equal covers two cases: both ends on one body, and both on the world (null). Neither leaves
    // anything to pull.
    if (!IsTied() || PulledBy(_start) == PulledBy(_end)) return nullptr;
    return BodyLink::Tether(simulation, PulledBy(_start), _start.Position(), PulledBy(_end), _end.Position(),
                            RopeStrand::LengthOf(SpawnCurve()));
}

std::vector<Vector3> Rope::SpawnCurve() const {
    // Works on a copy, since the spawn points must stay in the object's own space.
    std::vector<Vector3> curve = _spawnPoints;
    for (Vector3& point : curve) point = Owner().TransformPoint(point);
    return curve;
}

}  // namespace Engine
