/*
 * Shows whether an advert is ready and turns a watched one into a reward event. SetPlacement and
 * OnEnable both go through RestartRefresh, which looks at once and then at every interval;
 * OnDisable ends the looking. A tap asks for readiness again, plays the advert and notifies the
 * subscribers.
 */
#include "ui/widgets/RewardedVideoButtonView.h"

#include "base/Format.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Waits.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "framework/ads/IAdsService.h"
#include "framework/localization/ILocalizationService.h"
#include "framework/utilities/RichEngine.h"
#include "model/logger/ILoggerService.h"
#include "ui/alerts/FailureNoticeOverlay.h"

namespace Borea {

void RewardedVideoButtonView::Describe(Fields& field) {
    field("adsButton", _adsButton);
    field("availableRoot", _availableRoot);
    field("unavailableRoot", _unavailableRoot);
    field("loadingText", _loadingText);
}

void RewardedVideoButtonView::OnInjectComplete() {
    _adsButton->ClickListener().Subscribe(this, &RewardedVideoButtonView::OnClickAsync);
    _loadingText->SetText(Localization().GetString("loading"));
}

void RewardedVideoButtonView::SetPlacement(Shared<IAdPlacement> placement) {
    // The refresh below asks the adverts service, so injection must be done even if the placement
    // is set early.
    EnsureInjected();
    _placement = std::move(placement);
    RestartRefresh();
}

void RewardedVideoButtonView::RestartRefresh() {
    _refresh.Dispose();
    RefreshVisual();
    // A disabled button gets no timer; OnEnable starts one later with the placement kept here.
    if (!IsActiveAndEnabled()) return;
    _refresh = Interval(RefreshVisualDelay).Subscribe(this, &RewardedVideoButtonView::RefreshVisual);
}

void RewardedVideoButtonView::RefreshVisual() {
    if (!IsAlive() || !Owner().ActiveSelf()) return;
    const bool available = _placement && Ads().Available(*_placement);
    _availableRoot->SetActive(available);
    _unavailableRoot->SetActive(!available);
}

Task<> RewardedVideoButtonView::OnClickAsync() {
    if (!_placement) {
        Logger().Error(
            Format("[Ads] No placement set in {0} ({1})", Owner().Name(), TypeName<RewardedVideoButtonView>()));
        co_return;
    }

    if (_isPlaying) co_return;
    // The button looks as if it waits for an advert; a tap on it then is told that none is ready yet.
    if (!Ads().Available(*_placement)) {
        RefreshVisual();
        FailureNoticeOverlay::Tell(Ui(), FailureNotice::NoAdvert);
        co_return;
    }
    _isPlaying = true;
    const Task<bool> advert = Ads().RewardedAsync(*_placement);
    // Settled hands a failure back as a value instead of throwing it, so _isPlaying is cleared
    // either way and the button can be tapped again.
    const std::exception_ptr failure = co_await advert.Settled();
    _isPlaying = false;
    if (failure) co_return;
    RefreshVisual();
    // In an editor the reward is given even when the result is false, but not after a failure,
    // which has returned above.
    if (advert.Result() || RichEngine::IsAnyEditor()) _rewardedSubject.OnNext();
}

}  // namespace Borea
