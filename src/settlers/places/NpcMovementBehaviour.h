#pragma once

#include <functional>
#include <string>

#include "base/Subject.h"
#include "engine/tween/Tween.h"
#include "world/store/StoreBehaviour.h"

namespace Engine {
class NavMeshAgent;
class ParticleSystem;
}  // namespace Engine

namespace Tarnis {
class IMultiChannelAudioService;
}  // namespace Tarnis

namespace Borea {

/// Walks a settler over the navigation mesh, one walk at a time, and turns it the way it goes.
class NpcMovementBehaviour final : public StoreBehaviour {
public:
    void Describe(Fields& field) override;

    using StoreBehaviour::Initialize;
    /// Also puts the settler where its record says.
    void Initialize(WorldStore store, const std::string& id);

    /// Switches the agent, once this has been initialised.
    Task<> Enabled(bool isEnabled);
    /// Waits until the agent is on and the whole way is open. The callback runs on arrival, while `Moving` still holds.
    /// Cancelling leaves the agent running, for the walk that takes over.
    Task<> MoveToAsync(Vector3 target, CancellationToken token, std::function<void()> callback = {});
    void MoveToImmediately(Vector3 target, bool withEffect, const std::function<void()>& callback = {});
    /// Turns on the spot, at one full turn a second.
    Tween TurnTo(Quaternion rotation);

    bool Moving() const { return _moving; }
    /// Whether the settler is on its feet: on a walk that is not held.
    bool Walking() const { return _moving && !_held; }
    Observable<> StartMovingListener() const { return _onStartMovingSubject; }

    /// A settler who is held stands where he is; a walk under way, or one that starts meanwhile, goes on once he is let
    /// go.
    void SetHeld(bool held);

private:
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override { _stepSounds.Dispose(); }
    void OnDestroy() override { _arrival.TrySetCancelled(); }

    void SetOut(Vector3 point);
    void Halt();
    void PlayStepSound();

    Ref<ParticleSystem> _puffVfx;
    Ref<NavMeshAgent> _navMeshAgent;
    /// Degrees a second.
    float _movingRotationSpeed = 150;
    /// Steps are heard this near to the character, this many seconds apart.
    float _stepSoundsRadius = 5;
    float _stepSoundsInterval = 0.24f;
    Service<IMultiChannelAudioService> _audioService;

    /// The settler's place in the world's list: those further down give way.
    int _index = -1;
    bool _moving = false;
    bool _held = false;
    Vector3 _targetDestination;
    CompletionSource<> _arrival;
    Subscription _stepSounds;
    Subject<> _onStartMovingSubject;
};

}  // namespace Borea
