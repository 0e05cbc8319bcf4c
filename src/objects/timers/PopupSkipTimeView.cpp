/*
 * Opens an overlay on a click with the context of the last render, then routes its two outcomes
 * into the base class's payment methods.
 */
#include "objects/timers/PopupSkipTimeView.h"

#include "engine/scene/Fields.h"
#include "engine/ui/widgets/Button.h"
#include "framework/overlays/IUiService.h"

namespace Borea {

void PopupSkipTimeView::Describe(Fields& field) {
    BaseSkipTimeView::Describe(field);
    field("button", _button);
}

void PopupSkipTimeView::OnInjectComplete() {
    _button->ClickListener().Subscribe(this, &PopupSkipTimeView::OpenOverlayAsync);
}

Task<> PopupSkipTimeView::OpenOverlayAsync() {
    const auto overlay = co_await Ui().OpenOverlayAsync<SkipTimeOverlay>(SkipContext());
    overlay->RewardedListener().Subscribe(this, &PopupSkipTimeView::SkipByAdvert);
    // The price comes from the overlay, but the time left is measured again at the click, and with
    // none left nothing is charged.
    overlay->HardClickListener().Subscribe(this, [this](int price) {
        // The screen notices only twice a second that the timer has run out.
        if (const float left = SecondsLeft(); left > 0) FinishForHard(price, left);
    });
}

}  // namespace Borea
