/*
 * Fills in one number and plays it off. `Render` sets the text, size, gradient and start scale,
 * then runs one of two timed sequences, chosen by tool. The sequences only build tweens; `Render`
 * adds the completion that destroys the owner, so an instance serves a single `Render`.
 */
#include "ui/damage/DamageView.h"

#include "base/Format.h"
#include "base/Random.h"
#include "engine/ui/InterfaceFields.h"
#include "engine/ui/InterfaceTweens.h"
#include "engine/ui/Text.h"

namespace Borea {
namespace {

constexpr float DefaultFontSize = 80;
constexpr float PowerfulFontSize = 120;
constexpr float StartScale = 0.6f;
/// Canvas units, which the template scales to the world.
constexpr float Rise = 100;
constexpr float Tilt = 30;

}  // namespace

void DamageView::Describe(Fields& field) {
    field("valueText", _valueText);
    field("defaultGradient", _defaultGradient);
    field("powerfulGradient", _powerfulGradient);
}

void DamageView::Render(int damage, bool powerful, ToolType tool) {
    const bool isShot = tool == ToolType::Bow;
    _valueText->SetText(Format(isShot ? "-{0}" : "{0}", damage));
    _valueText->SetFontSize(powerful ? PowerfulFontSize : DefaultFontSize);
    _valueText->SetGradient(powerful ? _powerfulGradient : _defaultGradient);
    _valueText->Owner().SetLocalScale(Vector3::One * StartScale);
    (isShot ? PlayStrike() : PlayRise()).OnComplete([this] { Owner().Destroy(); });
}

// The number starts tilted to a random side, straightens from 0.3 to 0.5 s, and shrinks and fades
// together from 0.4 to 0.7 s.
Sequence DamageView::PlayStrike() {
    SceneObject& number = _valueText->Owner();
    number.SetLocalEulerAngles({Tilt, 0, SharedRandom::Value() < 0.5f ? Tilt : -Tilt});
    // The lift is applied at once, as no tween here moves the number.
    number.SetLocalPosition(number.LocalPosition() + Vector3::Up * Rise);
    return Tweens::NewSequence(this)
        .Insert(0, Tweens::Scale(number, 1.1f, 0.2f))
        .Insert(0.3f, Tweens::LocalRotate(number, Vector3{Tilt, 0, 0}, 0.2f).SetEase(Ease::Linear))
        .Insert(0.4f, Tweens::Scale(number, 0.4f, 0.3f))
        .Insert(0.4f, Tweens::Fade(_valueText, 0, 0.3f));
}

// Grows until 0.25 s, climbs from 0.1 to 0.85 s and fades from 1 to 1.25 s, so it stands still for
// 0.15 s before fading.
Sequence DamageView::PlayRise() {
    SceneObject& number = _valueText->Owner();
    return Tweens::NewSequence(this)
        .Insert(0, Tweens::Scale(number, 1.f, 0.25f))
        .Insert(0.1f, Tweens::LocalMove(number, Axis::Y, Rise, 0.75f))
        .Insert(1, Tweens::Fade(_valueText, 0, 0.25f));
}

}  // namespace Borea
