/*
 * Draws a sink's title and cells and turns the time the character stands on the panel into
 * permission to deliver. `SetInside` starts the scale and colour effects, while `Update` counts
 * the time, fills the progress image and sets the availability each frame. For a hidden sink, the
 * hidden collider's events fold and unfold the same root object.
 */
#include "objects/sinks/DefaultSinkView.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Application.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/InterfaceTweens.h"
#include "engine/ui/Text.h"
#include "framework/localization/ILocalizationService.h"
#include "framework/params/IParamsService.h"
#include "model/params/ParamsWrapper.h"
#include "objects/Tags.h"

namespace Borea {
namespace {

constexpr float EffectDuration = 0.35f;
constexpr float ActiveScale = 1.15f;
constexpr float UnfoldDuration = 0.15f;
constexpr float FoldDuration = 0.25f;

}  // namespace

void DefaultSinkView::Describe(Fields& field) {
    field("root", _root);
    field.Optional("hiddenCollider", _hiddenCollider);
    field("background", _bgImage);
    field("progress", _progressImage);
    field("title", _titleText);
    field.Optional("icon", _iconImage);
    field("defaultColor", _defaultColor);
    field("activeColor", _activeColor);
    _cells.Describe(field);
}

void DefaultSinkView::Render(const Sink& sink) {
    // A sink may render a view that has not woken yet.
    EnsureInjected();
    if (_iconImage) _iconImage->SetActive(false);
    // A sink "well" without a title key of its own gets the text of "sink.well".
    _titleText->SetText(Localization().GetString(sink.TitleKey.empty() ? "sink." + sink.Id : sink.TitleKey));
    if (sink.Hidden) SetHidden();
    _cells.Render(sink);
}

void DefaultSinkView::SetInside(bool isInside) {
    BaseSinkView::SetInside(isInside);
    if (!isInside) _insideTime = 0;

    // `Unfold` uses this tween too. The old one is killed first, or two tweens would pull the root
    // to different scales.
    _scaleTween.Kill();
    _scaleTween = Tweens::Scale(_root, isInside ? ActiveScale : 1, EffectDuration).SetEase(Ease::InOutBack);
    _colorTween.Kill();
    _colorTween = Tweens::Tint(_bgImage, isInside ? _activeColor : _defaultColor, EffectDuration).SetEase(Ease::Linear);
}

void DefaultSinkView::OnInjectComplete() {
    _insideTarget = Params().Current<ParamsWrapper>()->Values->Default->DelayBeforeUpgradeSeconds;
    _bgImage->SetColor(_defaultColor);
}

void DefaultSinkView::Update() {
    // Leaving or being locked drops the count to zero, so the wait starts over instead of
    // resuming. Unscaled time keeps its length the same when the game's time scale changes.
    _insideTime = IsInside() && !IsLock() ? _insideTime + GameTime().UnscaledDelta : 0;
    // With a target of 2 seconds, 0.5 seconds inside fill a quarter of the image.
    _progressImage->SetFill(InverseLerp(0, _insideTarget, _insideTime));
    SetAvailable(!IsLock() && _insideTime >= _insideTarget);
}

void DefaultSinkView::SetHidden() {
    // `Render` comes here each time for a hidden sink. The flag lets only the first call through,
    // so the listeners are subscribed once and a later render does not fold an open panel. Without
    // a hidden collider the panel stays visible, as nothing could unfold it.
    if (!_hiddenCollider || std::exchange(_hidden, true)) return;
    _root->SetLocalScale(Vector3::Zero);

    const auto isCharacter = [](const Ref<Collider>& other) { return other->Tag() == ObjectTags::Character; };
    _hiddenCollider->TriggerEnterListener().Where(isCharacter).Subscribe(this, [this] { Unfold(true); });
    _hiddenCollider->TriggerExitListener().Where(isCharacter).Subscribe(this, [this] { Unfold(false); });
}

void DefaultSinkView::Unfold(bool isNear) {
    _scaleTween.Kill();
    _scaleTween = isNear ? Tweens::Scale(_root, 1, UnfoldDuration).SetEase(Ease::OutBack)
                         : Tweens::Scale(_root, 0, FoldDuration).SetEase(Ease::InBack);
}

}  // namespace Borea
