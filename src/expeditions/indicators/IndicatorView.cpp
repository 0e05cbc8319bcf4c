/*
 * Keeps a pointer's body, animator trigger and `_isVisible` flag in step. Repeated Show or Hide
 * calls return early, so a caller may repeat them every frame.
 */
#include "expeditions/indicators/IndicatorView.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"

namespace Borea {

void IndicatorView::Describe(Fields& field) {
    field.Optional("animator", _animator);
    field("body", _body);
    field("rotationRoot", _rotationRoot);
    field("icon", _icon);
}

void IndicatorView::Render(Engine::Sprite sprite) {
    _sprite = sprite;
    _icon->SetSprite(std::move(sprite));
}

void IndicatorView::Trigger(std::string_view trigger) {
    if (!_animator) return;
    _animator->ResetAllAnimatorTriggers();
    _animator->SetTrigger(trigger);
}

void IndicatorView::Show() {
    if (_isVisible) return;
    Trigger(ShowTrigger);
    _body->SetActive(true);
    _isVisible = true;
}

void IndicatorView::Hide() {
    if (!_isVisible) return;
    Trigger(HideTrigger);
    _body->SetActive(false);
    _isVisible = false;
}

// Has no visibility check, unlike Hide, so it also settles a fresh pointer whose flag is already
// false. Advancing by zero makes the animator take up the trigger before the body goes inactive.
void IndicatorView::ForceHide() {
    Trigger(ForceHideTrigger);
    if (_animator) _animator->Advance(0);
    _body->SetActive(false);
    _isVisible = false;
}

}  // namespace Borea
