/*
 * Animates a bar by growing it, moving its fill if the step is large enough, and shrinking it
 * back. The running sequence is kept so that a new share or Hide can stop it.
 */
#include "objects/timers/ProgressView.h"

#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InterfaceTweens.h"
#include "ui/widgets/WorldViews.h"

namespace Borea {

namespace {

constexpr float FillDuration = 0.25f;
constexpr float ScaleDuration = 0.15f;
constexpr float ScaleDefault = 1;
constexpr float ScaleMultiplier = 1.1f;

/// The fill follows only in steps larger than this.
constexpr float MinEffectStep = 0.05f;

}  // namespace

void ProgressView::Describe(Fields& field) {
    field("canvasGroup", _canvasGroup);
    field("fill", _fillImage);
}

void ProgressView::OnInjectComplete() {
    Owner().SetLocalScale(Vector3::One * ScaleDefault);
    FadeWithHud(*this, _canvasGroup);
}

void ProgressView::Render(float percent) {
    if (Approximately(percent, _latestPercent)) return;
    // The old pulse is stopped first, or both would drive the same scale.
    _sequence.Kill();
    _latestPercent = percent;

    Sequence pulse = Tweens::NewSequence(this).Append(Tweens::Scale(Owner(), ScaleMultiplier, ScaleDuration));
    // Measured from the bar itself, so small steps add up: at a fill of 0.50, a share of 0.53
    // leaves it alone, and 0.56 then moves it.
    if (std::abs(_fillImage->Fill() - percent) > MinEffectStep)
        pulse.Join(Tweens::Fill(_fillImage, percent, FillDuration));
    _sequence = pulse.Append(Tweens::Scale(Owner(), ScaleDefault, ScaleDuration).SetEase(Ease::OutBack));
    Owner().SetActive(true);
}

void ProgressView::Hide() {
    _sequence.Kill();
    _fillImage->SetFill(0);
    Owner().SetActive(false);
}

}  // namespace Borea
