#pragma once

#include "world/store/StoreBehaviour.h"

namespace Engine {
class Animator;
}

namespace Borea {

class DamageViewBehaviour;
class HurdleBehaviour;

/// A part of a hurdle that opens while the character is near, and shows the health bar meanwhile.
class HurdleAnimationBehaviour final : public StoreBehaviour {
public:
    void Describe(Fields& field) override;
    /// Takes the hurdle rather than its id, which changes when a pooled object is used again.
    void Initialize(WorldStore store, Ref<HurdleBehaviour> hurdle);

private:
    void OnInjectComplete() override;
    void Open();
    void Close();
    float RelativeHealth() const;

    Ref<Animator> _animator;
    Ref<Collider> _areaCollider;
    Ref<SceneObject> _root;
    Ref<DamageViewBehaviour> _damageViewBehaviour;
    Ref<HurdleBehaviour> _hurdle;
};

}  // namespace Borea
