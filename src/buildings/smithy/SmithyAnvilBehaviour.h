#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "framework/Framework.h"

namespace Engine {
class ParticleSystem;
}  // namespace Engine

namespace Borea {

/// The anvil: it sparks and squashes a little at each blow of the smith's hammer.
class SmithyAnvilBehaviour final : public Component {
public:
    void Describe(Fields& field) override;

    void Hit();

private:
    void Awake() override;
    void OnDestroy() override { _sequence.Kill(); }

    /// What squashes: a joint of the smithy's model.
    Ref<SceneObject> _anvil;
    Ref<ParticleSystem> _sparks;
    Sequence _sequence;
};

}  // namespace Borea
