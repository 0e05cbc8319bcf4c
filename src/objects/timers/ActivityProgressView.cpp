/*
 * Shows a timer's progress by swapping between a partly filled image and a full one, with a tween
 * that smooths the steps between two calls of RenderValue.
 */
#include "objects/timers/ActivityProgressView.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/InterfaceTweens.h"

namespace Borea {

void ActivityProgressView::Describe(Fields& field) {
    field("icon", _iconImage);
    field("fill", _fillImage);
    field("full", _fullImage);
}

void ActivityProgressView::Initialize(const Sprite& icon) {
    _iconImage->SetSprite(icon);
}

void ActivityProgressView::RenderValue(TimeSpan timeLeft, TimeSpan duration, TimeSpan loop) {
    const bool takesTime = duration > TimeSpan::Zero();
    // With 15 s left of 60 the share is 0.75. A duration of 0 counts as done, which avoids
    // dividing by it.
    const float share = takesTime ? static_cast<float>(1 - timeLeft.TotalSeconds() / duration.TotalSeconds()) : 1;
    SetFull(Approximately(share, 1));

    // The old glide must end first, or it would go on changing the fill set below.
    _tweener.Kill();
    if (share < _fillImage->Fill()) return _fillImage->SetFill(share);
    _tweener = Tweens::Fill(_fillImage, share, static_cast<float>(loop.TotalSeconds())).SetEase(Ease::Linear);
}

void ActivityProgressView::RenderFull() {
    _tweener.Kill();
    SetFull(true);
}

void ActivityProgressView::SetFull(bool isFull) {
    _fillImage->Owner().SetActive(!isFull);
    _fullImage->Owner().SetActive(isFull);
}

}  // namespace Borea
