/*
 * Shows a countdown as an image that empties over the given time, and hides itself when done.
 */
#include "objects/blockers/CountdownView.h"

#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/InterfaceTweens.h"
#include "framework/utilities/AsyncExtensions.h"

namespace Borea {
namespace {

constexpr float MinSize = 0.35f;
constexpr float MaxSize = 1;
constexpr float InDuration = 0.15f;
constexpr float OutDuration = 0.25f;

}  // namespace

void CountdownView::Describe(Fields& field) {
    field("root", _root);
    field("fill", _fillImage);
}

Task<> CountdownView::RenderAsync(float duration) {
    // Size and fill are reset before the view is shown, so it can run again after ending at scale
    // 0.
    _root->SetLocalScale(Vector3::One * MinSize);
    _fillImage->SetFill(1);
    Owner().SetActive(true);
    // The fill runs alongside the growing: a duration of 3 takes 3 seconds plus 0.25 for
    // shrinking, 3.25 in all.
    co_await AsTask(Tweens::NewSequence(this)
                        .Append(Tweens::Scale(_root, MaxSize, InDuration).SetEase(Ease::OutBack))
                        .Join(Tweens::Fill(_fillImage, 0, duration).SetEase(Ease::Linear))
                        .Append(Tweens::Scale(_root, 0, OutDuration).SetEase(Ease::InBack)));
    Owner().SetActive(false);
}

}  // namespace Borea
