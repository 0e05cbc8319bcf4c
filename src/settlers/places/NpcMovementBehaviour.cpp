/*
 * Moves a settler with a navigation agent and turns it along its velocity. MoveToAsync waits until
 * a walk is possible, sets out, and then sleeps on _arrival, which Update completes once the
 * settler is close enough to the target. LateUpdate does the turning while the settler walks.
 * Holding is kept apart from moving: a held walk stays under way with its agent stopped.
 */
#include "settlers/places/NpcMovementBehaviour.h"

#include "base/Random.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/Application.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Waits.h"
#include "engine/tween/Tweens.h"
#include "framework/audio/IMultiChannelAudioService.h"
#include "model/common/RecordChanges.h"
#include "model/world/World.h"
#include "presentation/audio/AudioTrackTypeExtensions.h"

namespace Borea {

namespace {

/// The avoidance priority of a settler who stands.
constexpr int PriorityDefault = 10;
constexpr double RecalculateDelay = 0.1;
/// A target this near to the mesh is moved onto it.
constexpr float SnapDistance = 1;
constexpr float TurnDegreesPerSecond = 360;

}  // namespace

void NpcMovementBehaviour::Describe(Fields& field) {
    field("puffVfx", _puffVfx);
    field("agent", _navMeshAgent);
    field("movingRotationSpeed", _movingRotationSpeed);
    field("stepSoundsRadius", _stepSoundsRadius);
    field("stepSoundsInterval", _stepSoundsInterval);
    field.Inject("_audioService", _audioService);
}

void NpcMovementBehaviour::Initialize(WorldStore store, const std::string& id) {
    const List<Npc> npcs = store->State()->Npc;
    _index = FindIndex(npcs, HasId(id));
    _navMeshAgent->SetAvoidancePriority(PriorityDefault);
    // A settler who is not in the list keeps its present place. The record comes from the store
    // passed in, and the warp is done before the base class is initialised, which is what waiting
    // walks look for.
    if (_index >= 0) {
        _navMeshAgent->Warp(AsVector3(npcs[_index]->Position));
        Owner().SetRotation(AsQuaternion(npcs[_index]->Rotation));
    }
    Initialize(std::move(store));
}

Task<> NpcMovementBehaviour::Enabled(bool isEnabled) {
    while (!Initialized()) co_await NextFrame(DestroyToken());
    _navMeshAgent->SetEnabled(isEnabled);
}

Task<> NpcMovementBehaviour::MoveToAsync(Vector3 target, CancellationToken token, std::function<void()> callback) {
    // A walk that waits for the agent ends when it is superseded, and so does one whose settler is gone.
    const CancellationSource walk = CancellationSource::LinkedTo({token, DestroyToken()});
    while (!_navMeshAgent->IsOnNavMesh() || !Initialized()) co_await NextFrame(walk.Token());

    // If there is no mesh that near, the target is kept as it is.
    const Vector3 point = NavMesh::SamplePosition(target, SnapDistance).value_or(target);
    // A path that ends short of the target does not count. While the way is blocked, the search is
    // repeated every tenth of a second until it opens or the walk is cancelled.
    while (_navMeshAgent->CalculatePath(point).Status != NavMeshPathStatus::PathComplete) {
        co_await Delay(RecalculateDelay, walk.Token());
    }

    _arrival = CompletionSource<>(walk.Token());
    SetOut(point);
    // Settled hands over a cancellation as a value, so the clean-up below is in place before it is
    // thrown again.
    const std::exception_ptr failure = co_await _arrival.Task().Settled();
    // Runs when the method is left, whether by failure or after the callback, so Moving() still
    // holds during the callback.
    const Finally finish([&] {
        _moving = false;
        _stepSounds.Dispose();
    });
    // Thrown before Halt, so a cancelled walk does not stop an agent that the next walk may
    // already be using.
    if (failure) std::rethrow_exception(failure);
    Halt();
    if (callback) callback();
}

void NpcMovementBehaviour::SetOut(Vector3 point) {
    _moving = true;
    _targetDestination = point;
    _navMeshAgent->SetDestination(point);
    // A walk that starts while the settler is held gets its destination now but does not move
    // until SetHeld lets go.
    _navMeshAgent->SetStopped(_held);
    if (_held) _navMeshAgent->SetVelocity({});
    // The third settler in the list has index 2 and walks with 12, while one who stands has 10.
    // Different numbers settle who gives way when two walkers meet.
    _navMeshAgent->SetAvoidancePriority(PriorityDefault + _index);
    _stepSounds.Dispose();
    _stepSounds = Interval(_stepSoundsInterval).Subscribe(this, &NpcMovementBehaviour::PlayStepSound);
    // Sent last, so that listeners find Moving() true and the agent set up.
    _onStartMovingSubject.OnNext();
}

void NpcMovementBehaviour::SetHeld(bool held) {
    // The new value is stored even when no walk is under way, because SetOut reads it for the next
    // one.
    if (std::exchange(_held, held) == held || !_moving) return;
    _navMeshAgent->SetStopped(held);
    if (held) _navMeshAgent->SetVelocity({});
}

void NpcMovementBehaviour::Halt() {
    _navMeshAgent->SetStopped(true);
    _navMeshAgent->SetVelocity({});
    _navMeshAgent->SetAvoidancePriority(PriorityDefault);
}

void NpcMovementBehaviour::MoveToImmediately(Vector3 target, bool withEffect, const std::function<void()>& callback) {
    _navMeshAgent->Warp(target);
    if (withEffect) _puffVfx->Play();
    if (callback) callback();
}

Tween NpcMovementBehaviour::TurnTo(Quaternion rotation) {
    // The duration follows from the angle: a quarter turn takes 90 / 360 = 0.25 seconds.
    return Tweens::Rotate(Owner(), rotation, Angle(Owner().Rotation(), rotation) / TurnDegreesPerSecond);
}

void NpcMovementBehaviour::Update() {
    if (_moving && Distance(Owner().Position(), _targetDestination) <= _navMeshAgent->StoppingDistance()) {
        // The walk may resume after further frames have come through here; setting the result
        // again changes nothing.
        _arrival.TrySetResult();
    }
}

void NpcMovementBehaviour::LateUpdate() {
    if (!Walking()) return;
    // Height is dropped so that the settler stays upright on a slope.
    const Vector3 direction = _navMeshAgent->Velocity().WithY(0).Normalized();
    if (direction == Vector3::Zero) return;

    const Quaternion current = Owner().Rotation();
    const Quaternion wanted = Quaternion::LookRotation(direction);
    const float step = _movingRotationSpeed * GameTime().Delta;
    const float angle = Angle(current, wanted);
    // At 150 degrees a second and a frame of 0.02 seconds the step is 3 degrees, so a turn of 30
    // degrees is covered by a tenth. An angle of 0 takes the first branch, which keeps it out of
    // the division.
    Owner().SetRotation(angle <= step ? wanted : Slerp(current, wanted, step / angle));
}

void NpcMovementBehaviour::PlayStepSound() {
    const Vector3 listener = AsVector3(OrBlank(State()->Character).Position);
    if (Distance(Owner().Position(), listener) >= _stepSoundsRadius) return;
    _audioService->PlayTrack(SharedRandom::Value() > 0.5f ? GetRandomNpc1WalkingSound() : GetRandomNpc2WalkingSound(),
                             Owner());
}

}  // namespace Borea
