#pragma once

#include "engine/animation/Animator.h"
#include "framework/audio/AudioTrackType.h"
#include "framework/injection/InjectContextBehaviour.h"

namespace Engine {
class Button;
}  // namespace Engine

namespace Tarnis {
class IMultiChannelAudioService;
}  // namespace Tarnis

namespace Borea {

/// The standard button: it clicks, vibrates and can move while it waits.
class ContextButtonBehaviour : public InjectContextBehaviour {
public:
    void Describe(Fields& field) override;
    /// A subclass calls this first.
    void OnInjectComplete() override;

    Ref<Button> ActionButton() const;
    /// A new subscriber hears every earlier click too.
    Observable<> ClickListener() const { return _clickSubject; }

    /// Chooses the idle motion. It needs an animator controller.
    void RenderEffects(bool bouncing, bool upDown);

protected:
    Service<IMultiChannelAudioService> _audioService;

private:
    void SetUpAnimator();
    void OnClick();
    void GiveFeedback();

    bool _idleBouncing = false;
    bool _idleUpDown = false;
    AudioTrackType _audioTrack = AudioTrackType::Tap1;
    AnimatorControllerRef _animatorController;
    Ref<Button> _button;
    Ref<Animator> _animator;
    ReplaySubject<> _clickSubject;
};

}  // namespace Borea
