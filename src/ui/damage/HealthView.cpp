/*
 * Runs a health bar on two separate tweens: one scales the root when the bar is shown or hidden,
 * the other slides the white fill after the real one. `_currentActive` holds the wanted state,
 * which differs from the object's own active flag while a hide is still playing.
 */
#include "ui/damage/HealthView.h"

#include "engine/scene/Fields.h"
#include "engine/ui/InterfaceTweens.h"

namespace Borea {
namespace {

Gradient GradientOf(HealthViewColor color) {
    switch (color) {
        case HealthViewColor::Red: return Gradient::Vertical({1, 0.33f, 0.2f, 1}, {1, 0.12f, 0.12f, 1});
        case HealthViewColor::Green: return Gradient::Vertical({0.14f, 1, 0, 1}, {0.11f, 0.79f, 0, 1});
        case HealthViewColor::Blue: return Gradient::Vertical({0.16f, 0.78f, 1, 1}, {0.12f, 0.61f, 1, 1});
    }
    // Every listed colour returns above, so only a value outside the enum gets here.
    throw OutOfRangeError("color");
}

}  // namespace

void HealthView::Describe(Fields& field) {
    field("root", _root);
    field("progressBarFill", _progressBarFill);
    field("progressBarFillWhite", _progressBarFillWhite);
    field("iconImage", _iconImage);
}

void HealthView::OnInjectComplete() {
    // Under an inactive parent it wakes late, and may have been shown meanwhile.
    Owner().SetActive(_currentActive);
}

void HealthView::RenderIcon(const Sprite& icon) {
    _iconImage->SetSprite(icon);
    _iconImage->Owner().SetActive(true);
}

void HealthView::SetActive(bool isActive, bool withEffect) {
    if (isActive == _currentActive) return;
    // Must come before a new show, since a hide still running would switch the object off when it
    // completed.
    _tweener.Kill();
    _currentActive = isActive;

    // Shown again in the middle of a hide, the bar snaps to full size instead of popping from
    // `MinSize`.
    if (!withEffect || (isActive && Owner().ActiveSelf())) {
        _root->SetLocalScale(Vector3::One);
        Owner().SetActive(isActive);
        return;
    }
    Owner().SetActive(true);
    _tweener = isActive ? Tweens::Scale(_root, MaxSize, InDuration).From(MinSize).SetEase(Ease::OutBack)
                        : Tweens::Scale(_root, MinSize, OutDuration)
                              .From(MaxSize)
                              .SetEase(Ease::InBack)
                              .SetLink(this)
                              .OnComplete([this] { Owner().SetActive(false); });
}

void HealthView::SetValue(float value, HealthViewColor color) {
    _progressBarFill->SetFill(value);
    _progressBarFill->SetGradient(GradientOf(color));
    // A second hit replaces the first trail, and the white fill then heads for the newest value
    // from wherever it stands.
    _trail.Kill();
    _trail = Tweens::Fill(_progressBarFillWhite, value, FillDuration).SetEase(Ease::OutSine);
}

}  // namespace Borea
