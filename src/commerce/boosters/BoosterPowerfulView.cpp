/*
 * Drives the button that trades an advert for the powerful pickaxe booster. Changes of the active
 * quest, the pickaxe level or the booster lead to OnUpdated, which decides between hidden, offered
 * and counting down. The interval signal refreshes the figures in between. A tap plays the advert,
 * and only a watched one extends the booster and then tries to show a related offer. _disposables
 * holds the pending retry timer.
 */
#include "commerce/boosters/BoosterPowerfulView.h"

#include "base/Format.h"
#include "base/Sequences.h"
#include "commerce/boosters/BoosterFormat.h"
#include "commerce/offers/IOffersUiService.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Waits.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "framework/ads/IAdsService.h"
#include "framework/ads/Placements.h"
#include "framework/localization/ILocalizationService.h"
#include "framework/params/IParamsService.h"
#include "framework/utilities/SceneObjectExtensions.h"
#include "model/analytics/AdEvents.h"
#include "model/analytics/IAnalyticsService.h"
#include "model/params/ParamsWrapper.h"
#include "model/world/World.h"
#include "world/boosters/IBoosterService.h"
#include "world/time/IVirtualTimeService.h"

namespace Borea {

void BoosterPowerfulView::Describe(Fields& field) {
    field("button", _button);
    field("previewLayout", _previewLayout);
    field("damageText", _damageText);
    field("multiplierText", _multiplierText);
    field("adsText", _adsText);
    field("progressLayout", _progressLayout);
    field("progressFill", _progressFill);
    field("progressText", _progressText);
    field.Inject("_timeService", _timeService);
    field.Inject("_boosterService", _boosterService);
    field.Inject("_offersUiService", _offersUiService);
}

void BoosterPowerfulView::OnInjectComplete() {
    _damageText->SetText(Localization().GetString("ad.pickaxe.damage"));
    _adsText->SetText(Localization().GetString("ad.pickaxe.watch"));
    _button->ClickListener().Subscribe(this, &BoosterPowerfulView::OnButtonClick);
    // The view starts hidden, and OnUpdated brings it up once there is something to show.
    Owner().SetActive(false);
}

void BoosterPowerfulView::OnInitialized() {
    EnsureInjected();
    // A world without a journal counts as an empty quest id, so the selector never dereferences a
    // null journal.
    Observe([](const World& world) {
        return world.Journal ? world.Journal->ActiveQuestId : std::string{};
    }).Subscribe(this, [this](const std::string& questId) { _questProperty.SetValue(questId); });
    Observe([](const World& world) {
        return world.Character->ToolLevel(ToolType::Pickaxe);
    }).Subscribe(this, [this](int level) { _levelProperty.SetValue(level); });
    // The properties stand between the world and the view: the observers above write into them,
    // and their subscribers run OnUpdated.
    _questProperty.Subscribe(this, [this](const std::string&) { OnUpdated(); });
    _levelProperty.Subscribe(this, [this](int) { OnUpdated(); });
    _boosterService->UpdatedListener().Subscribe(this, [this](BoosterType) { OnUpdated(); });
    _boosterService->IntervalRefreshListener().Subscribe(this, [this](BoosterType) { OnIntervalLoop(); });
}

void BoosterPowerfulView::OnDestroy() {
    _disposables.Dispose();
}

void BoosterPowerfulView::OnUpdated() {
    // Dropping the old timer first keeps at most one retry pending, however many signals arrive in
    // a row.
    _disposables.Dispose();
    if (!_boosterService->Enabled(BoosterType::Powerful)) return;

    const bool active = _boosterService->Active(BoosterType::Powerful);
    // Offering needs both a locality other than Varada and an available advert. A running booster
    // needs neither, so its countdown shows anywhere.
    const bool offerable = State()->Locality != LocalityType::Varada && Ads().Available(ActivatePowerfulPickaxe{});
    if (!active && !offerable) {
        Owner().SetActive(false);
        // None of the subscriptions in OnInitialized reports that an advert has become ready, so a
        // hidden view has to look again by itself.
        _disposables = Timer(RetryDelay).Subscribe(this, &BoosterPowerfulView::OnUpdated);
        return;
    }
    // The bounce plays only on the way from hidden to shown, not on every update.
    if (!Owner().ActiveSelf()) ShowBounce(Owner());
    _previewLayout->SetActive(!active);
    _progressLayout->SetActive(active);
    // While the booster runs the button is locked, so no further advert can be started from it.
    _button->SetInteractable(!active);
    RefreshText();
}

// Writes only the figures of the layout that is in use: fill and time left while active, the
// multiplier otherwise. The layouts themselves are switched in OnUpdated.
void BoosterPowerfulView::RefreshText() {
    const auto& boosters = Params().Current<ParamsWrapper>()->Character->Boosters;
    const auto value = FirstOrDefault(boosters, Where(&BoosterValue::Type, BoosterType::Powerful));
    if (_boosterService->Active(BoosterType::Powerful)) {
        const float left = _boosterService->SecondsLeft(BoosterType::Powerful);
        // The fill is the share of the configured duration that is left: 30 of 120 seconds give
        // 0.25. A missing entry or a zero duration gives 0 instead of a division by zero.
        _progressFill->SetFill(value && value->Duration > 0 ? left / value->Duration : 0);
        // Time left is clamped at zero, so a booster that has just run out does not show a
        // negative time.
        _progressText->SetText(_timeService->DefaultFormat(TimeSpan::FromSeconds(std::max(0.0f, left))));
    } else {
        _multiplierText->SetText(Format("x{0}", value ? value->Factor : 0.0f));
    }
}

void BoosterPowerfulView::OnIntervalLoop() {
    if (!_boosterService->Active(BoosterType::Powerful)) _disposables.Dispose();
    RefreshText();
}

Task<> BoosterPowerfulView::OnButtonClick() {
    const ActivatePowerfulPickaxe placement;
    // Sent before the advert starts, so the event is recorded even when the advert is not watched
    // to the end.
    Analytics().Event(RewardedOffer{placement});
    try {
        // The button hides while no advert is ready, but a tap can still come before it does.
        if (!co_await _advert.WatchAsync(Ads(), Ui(), placement, [this] { return IsAlive(); })) co_return;
        const auto& boosters = Params().Current<ParamsWrapper>()->Character->Boosters;
        // Reached only after WatchAsync returned true. The length comes from the current params,
        // the same boosters list that RefreshText reads.
        _boosterService->Append(TimeSpan::FromSeconds(PlayerExtensions::Duration(boosters, BoosterType::Powerful)),
                                BoosterType::Powerful);
        co_await _offersUiService->TryShowOfferAsync(OfferType::Pickaxe2, ShopSourceType::BoosterClicked, AsStore());
    } catch (...) {
        // A failed advert or offer leaves the button as it was.
    }
}

}  // namespace Borea
