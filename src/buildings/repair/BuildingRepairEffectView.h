#pragma once

#include "engine/scene/Component.h"
#include "framework/Framework.h"
#include "model/Model.h"

namespace Engine {
class ParticleSystem;
}  // namespace Engine

namespace Borea {

/// Flies the pieces of a model into place one after another.
class BuildingRepairEffectView final : public Component {
public:
    void Describe(Fields& field) override;

    /// Ends early, and quietly, when it is played again or the view is disabled.
    Task<> PlayConstruction();

private:
    void OnDisable() override { _playing.Cancel(); }
    Task<> FlyAllAsync(CancellationToken token);
    void FlyIn(const Ref<SceneObject>& element);

    /// The model whose pieces fly.
    Ref<SceneObject> _repairingRoot;
    Ref<ParticleSystem> _constructionParticle;
    float _delay = 0.125f;
    float _animationDuration = 0.25f;
    float _yOffset = 1;
    CancellationSource _playing;
};

}  // namespace Borea
