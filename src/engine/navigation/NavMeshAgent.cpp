/*
 * Walks an object with a follower that keeps to the mesh, while the object itself stands `_offset`
 * away from the follower's place. `Step` first makes sure of the footing, then takes a velocity
 * from `Steer` or from braking, and `Advance` carries it out. `FindFooting` must have succeeded
 * before `Plan`, `Steer` or `Advance`, which use the follower unchecked.
 */
#include "engine/navigation/NavMeshAgent.h"

#include <algorithm>

#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/navigation/mesh/PathFollower.h"
#include "engine/scene/Fields.h"

namespace Engine {
namespace {

/// How far inside its stopping distance an agent comes to rest, so that a test for arrival passes.
constexpr float ArrivalMargin = 0.04f;
/// Nearer than this it turns at once, so that it cannot circle its destination.
constexpr float HomingDistance = 1;

}  // namespace

// Both are defaulted here because the `std::unique_ptr` needs the whole `PathFollower`, which the
// header only declares.
NavMeshAgent::NavMeshAgent() = default;
NavMeshAgent::~NavMeshAgent() = default;

void NavMeshAgent::Describe(Fields& fields) {
    fields("speed", _speed);
    fields("acceleration", _acceleration);
    fields("stoppingDistance", _stoppingDistance);
    fields("radius", _radius);
    fields("avoidancePriority", _avoidancePriority);
}

bool NavMeshAgent::IsOnNavMesh() const {
    return IsActiveAndEnabled() && NavMesh::SamplePosition(Owner().Position(), Pathfinder::Leeway);
}

void NavMeshAgent::Warp(Vector3 position) {
    Owner().SetPosition(position);
    Forget();
}

NavMeshPath NavMeshAgent::CalculatePath(Vector3 target) const {
    return IsActiveAndEnabled() ? NavMesh::CalculatePath(Owner().Position(), target) : NavMeshPath{};
}

Vector3 NavMeshAgent::Destination() const {
    if (!_target) return Owner().Position();
    // The follower is missing while a target is set when the footing was lost; then the target is
    // given as it was asked for.
    return _follower ? _follower->End() : *_target;
}

bool NavMeshAgent::SetDestination(Vector3 target) {
    if (!IsActiveAndEnabled() || !FindFooting()) return false;
    _target = target;
    Plan();
    return true;
}

void NavMeshAgent::OnEnable() {
    NavigationWorld::Current().Add(*this);
}

void NavMeshAgent::OnDisable() {
    NavigationWorld::Current().Remove(*this);
    Forget();
}

CrowdMember NavMeshAgent::AsCrowdMember() const {
    return {Owner().Position(), _velocity.XZ(), _radius, _avoidancePriority};
}

void NavMeshAgent::Step(float seconds, std::span<const CrowdMember> crowd) {
    const bool isUnderWay = _target && !_isStopped;
    // An agent at rest with nowhere to go returns before any footing is sought, so its object is
    // not touched.
    if ((!isUnderWay && _velocity == Vector3::Zero) || !FindFooting()) {
        _velocity = {};
        return;
    }
    const auto braked = [&] { return MoveTowards(_velocity.WithY(0), {}, _acceleration * seconds).XZ(); };
    Advance(isUnderWay ? Steer(seconds, crowd) : braked(), seconds);
}

// Keeps the follower while both the mesh revision and the object's position are as it left them.
// After a new carving or a move from outside, it makes another at the nearest place and plans the
// way to the target again.
bool NavMeshAgent::FindFooting() {
    NavigationWorld& world = NavigationWorld::Current();
    const Vector3 position = Owner().Position();
    if (_follower && _meshRevision == world.Revision() && position == _lastPosition) return true;

    const auto place = world.Mesh() ? world.Mesh()->Nearest(position, Pathfinder::Leeway) : std::nullopt;
    _follower = place ? std::make_unique<PathFollower>(*world.Mesh(), *place) : nullptr;
    if (!place) return false;
    _meshRevision = world.Revision();
    _lastPosition = position;
    _offset = position - place->Point;
    if (_target) Plan();
    return true;
}

void NavMeshAgent::Plan() {
    // A target without a place on the mesh makes the agent head for where it already is.
    _follower->HeadFor(NavigationWorld::Current().Mesh()->Nearest(*_target).value_or(_follower->Place()));
}

Vector2 NavMeshAgent::Steer(float seconds, std::span<const CrowdMember> crowd) {
    const PathFollower::Way way = _follower->LookAhead();
    const float distance = std::max(way.Remaining, Distance(_follower->Place().Point, _follower->End()));
    // With a stopping distance of 0.05 it aims to rest 0.01 from the end; below the margin it goes
    // all the way.
    const float toGo = std::min(way.Remaining, distance - std::max(0.f, _stoppingDistance - ArrivalMargin));
    if (toGo < 1e-3f) return {};

    // The root leaves room to brake: with 0.25 to go and an acceleration of 16 it allows 2 a
    // second, which takes 0.125 to lose. The last term keeps one step from overshooting.
    const float speed = std::min({_speed, std::sqrt(_acceleration * toGo), toGo / seconds});
    CrowdMember self = AsCrowdMember();
    self.Velocity = way.Direction * speed;
    const Vector2 wanted = SteerAround(self, _follower->End().XZ(), way.Remaining, crowd);
    const Vector2 reached = MoveTowards(_velocity.WithY(0), {wanted.X, 0, wanted.Y}, _acceleration * seconds).XZ();
    // Close by, only the gain in speed is bound by the acceleration; the direction is taken at
    // once.
    return toGo > HomingDistance ? reached : wanted.Normalized() * std::min(speed, reached.Magnitude());
}

void NavMeshAgent::Advance(Vector2 velocity, float seconds) {
    const Vector3 from = _follower->Place().Point;
    if (velocity != Vector2::Zero) _follower->Advance(velocity * seconds);
    // Taken from the way really made, not the one asked for, so a follower that gets nowhere
    // brings the velocity to zero.
    _velocity = (_follower->Place().Point - from) / seconds;
    _offset = MoveTowards(_offset, {}, _speed * seconds / 2);
    Owner().SetPosition(_follower->Place().Point + _offset);
    // Read back after the move, because `FindFooting` compares exactly to tell the agent's own
    // steps from moves made by others.
    _lastPosition = Owner().Position();
}

void NavMeshAgent::Forget() {
    _target.reset();
    _follower.reset();
    _velocity = {};
}

}  // namespace Engine
