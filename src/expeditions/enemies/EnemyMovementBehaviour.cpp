/*
 * Drives the navigation agent and lets callers await a move. MoveToAsync sets the destination and
 * waits on _source, while LateUpdate watches the distance each frame and completes _source on
 * arrival. One move is pending at a time, and a chase is a move whose destination is renewed until
 * its time is up.
 */
#include "expeditions/enemies/EnemyMovementBehaviour.h"

#include <algorithm>

#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/Application.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Waits.h"
#include "expeditions/enemies/EnemyAnimationBehaviour.h"
#include "expeditions/enemies/EnemyBehaviour.h"
#include "expeditions/enemies/EnemyRules.h"

namespace Borea {
namespace {

/// A target this near to the mesh is moved onto it.
constexpr float SnapDistance = 1;
/// A wolf this near to its destination has arrived.
constexpr float ArrivalDistance = 0.1f;
// Below this speed the direction means nothing, and a zero vector could not be normalised.
constexpr float StillSpeed = 1e-5f;

}  // namespace

void EnemyMovementBehaviour::Describe(Fields& field) {
    field("agent", _agent);
    field("animation", _animation);
    field("movingRotationSpeed", _movingRotationSpeed);
}

void EnemyMovementBehaviour::Initialize(WorldStore store, int index) {
    Initialize(std::move(store));
    _agent->SetAvoidancePriority(index);
    SetState(EnemyState::Idle);
}

// Found on first use and then kept. The result is not checked, so an EnemyBehaviour must sit on
// the same object.
EnemyBehaviour& EnemyMovementBehaviour::Behaviour() {
    if (!_behaviour) _behaviour = Owner().GetComponent<EnemyBehaviour>();
    return *_behaviour;
}

void EnemyMovementBehaviour::SetState(EnemyState state) {
    _state = state;
    const bool runs = state == EnemyState::Attack || state == EnemyState::Escape;
    _agent->SetSpeed(runs ? Behaviour().RunSpeed() : Behaviour().WalkSpeed());
}

Task<> EnemyMovementBehaviour::MoveToAsync(Vector3 target, CancellationToken token) {
    // A wolf off the mesh waits, but no longer than its move is wanted, nor than it lives.
    const CancellationSource move = CancellationSource::LinkedTo({token, DestroyToken()});
    while (!_agent->IsOnNavMesh() || !Initialized()) {
        if (co_await NextFrame(move.Token()).Settled()) co_return;
    }

    // A target with no mesh in reach is passed on unchanged.
    const Vector3 point = NavMesh::SamplePosition(target, SnapDistance).value_or(target);
    _agent->SetStopped(false);
    _agent->SetDestination(point);

    // Releases the waiter of the former move, whose source is about to be replaced and would not
    // be completed on arrival.
    _source.TrySetResult();
    _source = CompletionSource<>(move.Token());
    // The local copy keeps this move tied to its own source when a later move replaces the member.
    const CompletionSource<> pending = _source;
    // A cancelled move leaves the agent as it is; only a completed one stops it.
    if (co_await pending.Task().Settled()) co_return;
    _agent->SetStopped(true);
    _agent->SetVelocity({});
}

Task<> EnemyMovementBehaviour::ChaseToAsync(Ref<SceneObject> target, float duration, CancellationToken token) {
    const float length = EnemyRules::ChaseLength(duration);
    MoveTo(target->Position(), token);
    for (float elapsed = 0; elapsed < length; elapsed += EnemyRules::ChaseStep) {
        // Ends the chase early when the target has gone.
        if (!target) co_return;
        _agent->SetDestination(target->Position());
        if (co_await Delay(EnemyRules::ChaseStep, token).Settled()) co_return;
    }
}

void EnemyMovementBehaviour::LateUpdate() {
    UpdateMoving();
}

void EnemyMovementBehaviour::UpdateMoving() {
    // Maps speeds from 0 to 1 onto -1 to 1: standing gives -1, 0.5 gives 0, and 1 or more gives 1.
    if (_animation) _animation->SetSpeed(std::min(_agent->Velocity().Magnitude(), 1.f) * 2 - 1);
    if (Distance(_agent->Destination(), Owner().Position()) < ArrivalDistance) {
        _source.TrySetResult();
        return;
    }
    Vector3 direction = _agent->Velocity().WithY(0);
    if (direction.Magnitude() <= StillSpeed) return;
    direction = direction.Normalized();

    const Quaternion current = Owner().Rotation();
    const Quaternion wanted = Quaternion::LookRotation(direction);
    const float step = _movingRotationSpeed * GameTime().Delta;
    const float angle = Angle(current, wanted);
    // Turns by at most one step: at 150 degrees a second a frame of 0.02 s allows 3, so 30 degrees
    // left gives a Slerp of 0.1. The first case also keeps an angle of 0 out of the division.
    Owner().SetRotation(angle <= step ? wanted : Slerp(current, wanted, step / angle));
}

}  // namespace Borea
