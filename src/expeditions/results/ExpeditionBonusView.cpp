/*
 * Switches between a running bonus with a countdown and the offers for buying one, according to
 * the expeditions service. RenderAsync chooses the side; the countdown ticks until the time is up
 * or the view is disabled. Offers are fetched from the store, and a click on one is passed on to
 * the purchase listeners.
 */
#include "expeditions/results/ExpeditionBonusView.h"

#include "base/Format.h"
#include "base/Sequences.h"
#include "commerce/store/StoreExtensions.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Waits.h"
#include "engine/ui/Text.h"
#include "expeditions/results/ExpeditionOfferView.h"
#include "framework/localization/ILocalizationService.h"
#include "framework/store/IStoreService.h"
#include "model/store/ProductExtensions.h"
#include "world/IExpeditionsService.h"
#include "world/time/IVirtualTimeService.h"

namespace Borea {

void ExpeditionBonusView::Describe(Fields& field) {
    field("offersLayout", _offersLayout);
    field("bonusLayout", _bonusLayout);
    field("bonusAmountLayout", _bonusAmountLayout);
    field("offer1View", _offer1View);
    field("offer2View", _offer2View);
    field("bonusTitleText", _bonusTitleText);
    field("bonusAmountText", _bonusAmountText);
    field("timerText", _timerText);
    field.Inject("_expeditionsService", _expeditionsService);
    field.Inject("_timeService", _timeService);
    field.Inject("_storeService", _storeService);
}

Task<> ExpeditionBonusView::RenderAsync() {
    // Read once, so that the three layouts and the branch below agree.
    const bool active = _expeditionsService->BonusActive();
    _offersLayout->SetActive(!active);
    _bonusLayout->SetActive(active);
    _bonusAmountLayout->SetActive(active);
    if (active) {
        RenderBonus();
        co_return;
    }
    co_await RenderOffersAsync();
}

void ExpeditionBonusView::RenderBonus() {
    const float bonus = _expeditionsService->BonusValue();
    _bonusTitleText->SetText(Localization().GetString("expeditionBonus.active"));
    _bonusAmountText->SetText(Format("+{0}%", BonusPercent(bonus)));
    // Rendering again replaces the running countdown, so that two never tick side by side.
    _intervalDisposable.Dispose();
    // The initial element fills in the timer right away instead of after the first interval.
    _intervalDisposable = Interval(DefaultInterval).StartWith({}).Subscribe(this, &ExpeditionBonusView::OnIntervalLoop);
}

void ExpeditionBonusView::OnIntervalLoop() {
    const TimeSpan left = _expeditionsService->BonusTimeLeft();
    if (left <= TimeSpan::Zero()) {
        // The tick only stops itself; returning to the offers takes another RenderAsync.
        _intervalDisposable.Dispose();
        return;
    }
    _timerText->SetText(_timeService->DefaultFormat(left));
    _timerText->Owner().SetActive(true);
}

void ExpeditionBonusView::OnDisable() {
    _intervalDisposable.Dispose();
}

Task<> ExpeditionBonusView::RenderOffersAsync() {
    const List<Tarnis::Product> products = co_await StoreExtensions::ListAsync(_storeService, {TagType::Expedition});
    const auto ofType = [&](OfferType type) {
        return FirstOrDefault(products, [type](const Shared<Tarnis::Product>& product) {
            return ProductExtensions::OfferType(product) == type;
        });
    };
    const Shared<Tarnis::Product> offer1 = ofType(OfferType::ExpeditionBonus1);
    const Shared<Tarnis::Product> offer2 = ofType(OfferType::ExpeditionBonus2);
    _offer1View->Render(offer1);
    _offer2View->Render(offer2);
    // Either product can be missing; the layout is hidden only when both are.
    _offersLayout->SetActive(offer1 || offer2);
    // Without this, each new rendering would add another pair of handlers and one click would be
    // passed on several times.
    _offerClicks.Clear();
    _offerClicks.Add(_offer1View->ClickListener().Subscribe(this, [this, offer1] {
        // The product is captured by value, so the click reports what was rendered even after the
        // list is gone.
        if (offer1) _onPurchaseSubject.OnNext(offer1);
    }));
    _offerClicks.Add(_offer2View->ClickListener().Subscribe(this, [this, offer2] {
        if (offer2) _onPurchaseSubject.OnNext(offer2);
    }));
}

}  // namespace Borea
