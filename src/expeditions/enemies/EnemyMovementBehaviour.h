#pragma once

#include "model/enemies/Enemy.h"
#include "world/store/StoreBehaviour.h"

namespace Engine {
class NavMeshAgent;
}

namespace Borea {

class EnemyAnimationBehaviour;
class EnemyBehaviour;

/// Walks and runs a wolf over the navigation mesh and turns it the way it goes. A move ends on arrival or, quietly,
/// on cancellation; it never fails.
class EnemyMovementBehaviour final : public StoreBehaviour {
public:
    void Describe(Fields& field) override;

    using StoreBehaviour::Initialize;
    /// Wolves made later in one area give way to those made earlier.
    void Initialize(WorldStore store, int index);

    /// Runs in Attack and Escape, walks otherwise.
    void SetState(EnemyState state);
    EnemyState MovementState() const { return _state; }

    Task<> MoveToAsync(Vector3 target, CancellationToken token);
    void MoveTo(Vector3 target, CancellationToken token) { MoveToAsync(target, std::move(token)).Forget(); }
    /// Follows a moving target for `duration`, rounded up to whole quarter seconds.
    Task<> ChaseToAsync(Ref<SceneObject> target, float duration, CancellationToken token);

private:
    void LateUpdate() override;
    /// After every update of the frame: the walk animation follows the agent's speed, an arrival completes the
    /// pending move, and the wolf turns toward where it goes.
    void UpdateMoving();

    EnemyBehaviour& Behaviour();

    Ref<Engine::NavMeshAgent> _agent;
    Ref<EnemyAnimationBehaviour> _animation;
    /// Degrees a second.
    float _movingRotationSpeed = 150;
    Ref<EnemyBehaviour> _behaviour;
    /// The pending move, which ends when the wolf arrives.
    CompletionSource<> _source;
    EnemyState _state = EnemyState::Idle;
};

}  // namespace Borea
