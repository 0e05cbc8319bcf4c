/*
 * Shows one offered collectable and counts down the time until it expires. `Render` fills the
 * bubble and starts two clocks of the same length: a tween that drains the ring, and
 * `CountDownAsync`, which renews the time text and raises the expire event at the end. The view
 * does not remove itself; clicks and expiry are passed on to its listeners.
 */
#include "commerce/adoffers/AdOfferView.h"

#include "base/Format.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Waits.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "presentation/catalogues/ICollectablesService.h"
#include "world/time/IVirtualTimeService.h"

namespace Borea {

void AdOfferView::Describe(Fields& field) {
    field("button", _button);
    field("iconImage", _iconImage);
    field("amountText", _amountText);
    field("progressFill", _progressFill);
    field("progressText", _progressText);
    field.Inject("_timeService", _timeService);
    field.Inject("_collectablesService", _collectablesService);
}

void AdOfferView::OnInjectComplete() {
    _button->ClickListener().Subscribe(this, [this] { _onClickSubject.OnNext(); });
}

void AdOfferView::Render(Shared<Collectable> collectable, float durationSeconds) {
    EnsureInjected();
    _iconImage->SetSprite(_collectablesService->FindSprite(collectable->Type));
    _amountText->SetText(Format("{0}", collectable->Amount));
    _progressText->SetText(_timeService->DefaultFormat(TimeSpan::FromSeconds(durationSeconds)));
    _progressFill->SetFill(1);
    const Ref<Image> fill = _progressFill;
    _fillTween = Tweens::Value<float>(fill, 1, 0, durationSeconds, [fill](float value) { fill->SetFill(value); })
                     .SetEase(Ease::Linear)
                     .SetLink(fill);
    CountDownAsync(durationSeconds).Forget();
}

Task<> AdOfferView::CountDownAsync(float durationSeconds) {
    float left = durationSeconds;
    // Destroying the bubble cancels the wait, so that no expiry follows a claimed offer.
    const CancellationToken token = DestroyToken();
    double waited = 0;
    while (left > 0) {
        // The last wait is cut to the time that remains, so the waits add up to the full duration
        // although `left` drops by whole steps. For 1.2 seconds they are 0.5, 0.5 and 0.2, while
        // `left` goes to 0.7, 0.2 and -0.3, which the text shows as zero.
        const double step = std::min<double>(CountdownStep, durationSeconds - waited);
        co_await Delay(step, token);
        waited += step;
        left -= static_cast<float>(CountdownStep);
        _progressText->SetText(_timeService->DefaultFormat(TimeSpan::FromSeconds(std::max(0.0f, left))));
    }
    _onExpire.OnNext(Ref<AdOfferView>(this));
}

void AdOfferView::OnDisable() {
    _fillTween.Kill();
}

}  // namespace Borea
