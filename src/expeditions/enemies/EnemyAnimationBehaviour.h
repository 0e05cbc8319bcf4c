#pragma once

#include "framework/injection/InjectContextBehaviour.h"

namespace Engine {
class Animator;
}

namespace Borea {

/// Sets the parameters of a wolf's animator.
class EnemyAnimationBehaviour final : public InjectContextBehaviour {
public:
    void Describe(Fields& field) override;

    /// From -1 at rest to 1 at a run.
    void SetSpeed(float speed);
    void SetAngry(bool isAngry);
    /// A bite, for the animation setup; the game itself never calls it.
    void RenderAttack();
    /// A flinch at a stagger.
    void RenderHit();

private:
    Ref<Engine::Animator> _animator;
};

}  // namespace Borea
