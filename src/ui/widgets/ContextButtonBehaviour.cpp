/*
 * Turns a press of the underlying button into sound, haptics and a click for subscribers.
 * OnInjectComplete settles the audio track, subscribes to the button and, if a controller is set,
 * prepares the animator. RenderEffects can be called again later to change the idle motion.
 */
#include "ui/widgets/ContextButtonBehaviour.h"

#include "engine/scene/Fields.h"
#include "engine/ui/widgets/Button.h"
#include "framework/audio/IMultiChannelAudioService.h"
#include "framework/haptics/IHapticService.h"

namespace Borea {
namespace {

constexpr const char* Bouncing = "Bouncing";
constexpr const char* UpDown = "UpDown";

}  // namespace

void ContextButtonBehaviour::Describe(Fields& field) {
    field("idleBouncing", _idleBouncing);
    field("idleUpDown", _idleUpDown);
    field("audioTrack", _audioTrack);
    field.Optional("animatorController", _animatorController);
    field.Optional("button", _button);
    field.Inject("_audioService", _audioService);
}

void ContextButtonBehaviour::OnInjectComplete() {
    // A track without a clip falls back to Tap1 once, here, so GiveFeedback need not check for it
    // at every click.
    if (!_audioService || !_audioService->HasAudioClip(_audioTrack)) _audioTrack = AudioTrackType::Tap1;
    ActionButton()->ClickListener().Subscribe(this, &ContextButtonBehaviour::OnClick);
    if (_animatorController) SetUpAnimator();
}

Ref<Button> ContextButtonBehaviour::ActionButton() const {
    // A button bound in the field wins; otherwise the one on this same object is used.
    return _button ? _button : Owner().GetComponent<Button>();
}

void ContextButtonBehaviour::SetUpAnimator() {
    Button& button = *ActionButton();
    button.SetTransition(ButtonTransition::Animation);
    button.Triggers() = {};
    _animator = button.Owner().GetComponent<Animator>();
    if (!_animator) _animator = button.Owner().AddComponent<Animator>();
    _animator->SetController(_animatorController);
    RenderEffects(_idleBouncing, _idleUpDown);
}

void ContextButtonBehaviour::RenderEffects(bool bouncing, bool upDown) {
    _idleBouncing = bouncing;
    _idleUpDown = upDown;
    // Bouncing wins when both are asked for. The idle name stands in for Normal and Selected, so
    // that a button coming back to either state takes up its idle motion again.
    const char* idle = bouncing ? Bouncing : upDown ? UpDown : nullptr;
    ButtonTriggers& triggers = ActionButton()->Triggers();
    triggers.Selected = idle ? idle : "Selected";
    triggers.Normal = idle ? idle : "Normal";

    if (!_animator) return;
    if (bouncing) _animator->SetTrigger(Bouncing);
    if (upDown) _animator->SetTrigger(UpDown);
}

void ContextButtonBehaviour::OnClick() {
    // A failing speaker or vibrator must not swallow the click.
    const Finally emit([this] { _clickSubject.OnNext(); });
    // Without a context there is no feedback, but the click still goes out: emit runs as the scope
    // ends, after GiveFeedback or an exception from it.
    if (Context()) GiveFeedback();
}

void ContextButtonBehaviour::GiveFeedback() {
    Haptic().Accumulate(Share(DefaultTapClip{"default-tap", -1}));
    if (_audioService) _audioService->PlayTrack(_audioTrack);
}

}  // namespace Borea
