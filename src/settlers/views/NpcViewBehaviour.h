#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "framework/Framework.h"
#include "presentation/audio/InGameAudioType.h"
#include "settlers/views/NpcAnimationState.h"

namespace Engine {
class Animator;
class MeshRenderer;
}  // namespace Engine

namespace Borea {

/// The look of a kind of settler: it turns a state into animator parameters, and varies the idle pose.
class NpcViewBehaviour final : public Component {
public:
    void Describe(Fields& field) override;

    void RenderState(NpcAnimationState state);
    /// The body, which carries the frozen glow.
    const Ref<MeshRenderer>& Renderer() const { return _renderer; }
    /// The voice with which it gives thanks.
    InGameAudioType ResqueAudioType() const { return _resqueAudioType; }

private:
    void Awake() override;
    void SetIdle(bool isIdle);
    void ScheduleIdleVariation();

    Ref<MeshRenderer> _renderer;
    Ref<Animator> _animator;
    InGameAudioType _resqueAudioType = PlayedByCode<InGameAudioType::NpcResque>;
    /// Metres a second, to which the stride is matched.
    float _walkingSpeed = 1.9f;
    bool _idleVariations = false;
    /// Tools in hand, shown only at work.
    std::vector<Ref<SceneObject>> _workingObjects;

    Subscription _idleRoutine;
};

}  // namespace Borea
