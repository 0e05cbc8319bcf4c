#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "framework/Framework.h"

namespace Engine {
class Animator;
}  // namespace Engine

namespace Borea {

/// The forge while the smith works at it: the fire burns, a piece lies on the anvil and the machinery runs.
class SmithyStateChanger final : public Component {
public:
    /// Seconds in which the piece on the anvil grows or shrinks.
    static constexpr float PieceTweenDuration = 0.25f;

    void Describe(Fields& field) override;

    void SetWorkingState(bool isWorking);

private:
    void Awake() override { SetWorkingState(false); }

    Ref<Animator> _smithAnimator;
    Ref<SceneObject> _fireplaceParticles;
    Ref<SceneObject> _pickAxeModel;
    Tween _pickAxeTween;
};

}  // namespace Borea
