#include "ui/overlays/SkipTimeOverlay.h"

#include "base/Format.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Waits.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "framework/localization/ILocalizationService.h"
#include "framework/params/IParamsService.h"
#include "model/params/ParamsWrapper.h"
#include "ui/overlays/HardPrices.h"
#include "ui/widgets/RewardedVideoButtonView.h"
#include "world/time/IVirtualTimeService.h"

namespace Borea {

void SkipTimeOverlay::Describe(Fields& field) {
    BaseOverlay::Describe(field);
    field("titleText", _titleText);
    field("adLayout", _adLayout);
    field("adTimeText", _adTimeText);
    field("adButtonText", _adButtonText);
    field("adSkipText", _adSkipText);
    field("adButton", _adButton);
    field("hardButton", _hardButton);
    field("hardPriceText", _hardPriceText);
    field("hardSkipText", _hardSkipText);
    field("closeButton", _closeButton);
    field.Inject("_timeService", _timeService);
}

void SkipTimeOverlay::OnInjectComplete() {
    _adButton->RewardedListener().Subscribe(this, &SkipTimeOverlay::OnRewardedAsync);
    _hardButton->ClickListener().Subscribe(this, &SkipTimeOverlay::OnHardClickAsync);
    _closeButton->ClickListener().Subscribe(this, &SkipTimeOverlay::CloseAsync);

    _titleText->SetText(Localization().GetString("skip-time.title"));
    _adButtonText->SetText(Localization().GetString("watch"));
    _hardSkipText->SetText(Localization().GetString("skip-now"));
}

Task<> SkipTimeOverlay::RenderAsync(SkipTimeOverlayContext context) {
    _arguments = std::move(context);
    _adButton->SetPlacement(_arguments.AdSkipPlacement);
    _timer.Dispose();
    _timer = Interval(LoopDelay).Subscribe(this, &SkipTimeOverlay::Refresh);
    Refresh();
    co_return;
}

void SkipTimeOverlay::Refresh() {
    const auto elapsed = static_cast<float>(_timeService->Since(_arguments.StartedAt).TotalSeconds());
    const float remaining = static_cast<float>(_arguments.DurationSeconds) - elapsed;
    if (remaining <= 0) {
        _timer.Dispose();
        return CloseAsync().Forget();
    }
    _price = HardPriceOfSkip(remaining, *Params().Current<ParamsWrapper>());
    _hardPriceText->SetText(ToText(_price));
    RenderAdvertOffer(remaining);
}

void SkipTimeOverlay::RenderAdvertOffer(float remainingSeconds) {
    const int skipped = _arguments.AdSkipSeconds;
    const bool finishes = remainingSeconds < static_cast<float>(skipped);
    _adLayout->SetActive(skipped > 0);
    _adSkipText->SetText(Localization().GetString(finishes ? "skip-now" : "skip"));
    _adTimeText->SetText(finishes ? "" : _timeService->ShortFormat(TimeSpan::FromSeconds(skipped)));
}

Task<> SkipTimeOverlay::OnRewardedAsync() {
    co_await CloseAsync();
    _rewardedSubject.OnNext();
}

Task<> SkipTimeOverlay::OnHardClickAsync() {
    _hardClickSubject.OnNext(_price);
    return CloseAsync();
}

}  // namespace Borea
