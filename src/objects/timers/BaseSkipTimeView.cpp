/*
 * Holds what the skip buttons share: the timer's context, the time left and the payment. Render
 * stores the context, works out the seconds left and either hands them to the subclass's OnRender
 * or withdraws the button. Both ways of paying end in the same subject, which carries the seconds
 * to skip. The seconds of the last render also decide whether an advert offer is reported.
 */
#include "objects/timers/BaseSkipTimeView.h"

#include "base/Text.h"
#include "commerce/shop/ShopOverlay.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "framework/ads/Placements.h"
#include "framework/localization/ILocalizationService.h"
#include "framework/overlays/IUiService.h"
#include "model/actions/CharacterActions.h"
#include "model/analytics/AdEvents.h"
#include "model/analytics/IAnalyticsService.h"
#include "model/world/World.h"
#include "world/time/IVirtualTimeService.h"

namespace Borea {

void BaseSkipTimeView::Describe(Fields& field) {
    field("skipTimeTexts", _skipTimeTexts);
    field.Inject("_timeService", _timeService);
}

void BaseSkipTimeView::Render(const SkipTimeOverlayContext& context) {
    EnsureInjected();
    _skipContext = context;
    _lastSecondsLeftRender = SecondsLeft();
    _lastSecondsLeftRender > 0 ? OnRender(_lastSecondsLeftRender) : Withdraw();
}

void BaseSkipTimeView::Withdraw() {
    // Zero also stops the default offer event while the button is hidden.
    _lastSecondsLeftRender = 0;
    Owner().SetActive(false);
}

void BaseSkipTimeView::SendRewardedOfferEvent() {
    if (IsSendRewardedOfferEventAvailable()) Analytics().Event(RewardedOffer{SkipTimeReward{}});
}

float BaseSkipTimeView::SecondsLeft() const {
    const auto elapsed = static_cast<float>(_timeService->Since(_skipContext.StartedAt).TotalSeconds());
    return static_cast<float>(_skipContext.DurationSeconds) - elapsed;
}

void BaseSkipTimeView::RenderAdvertCaption(float secondsLeft) {
    const auto advert = static_cast<float>(_skipContext.AdSkipSeconds);
    // With an advert worth 300 s, 299 s left reads as finishing, while exactly 300 still names the
    // time.
    if (secondsLeft < advert) return SetCaption(ToUpper(Localization().GetString("skip-now")));
    SetCaption(ToUpper(Localization().GetString("skip")) + " " +
               _timeService->ShortFormat(TimeSpan::FromSeconds(advert)));
}

void BaseSkipTimeView::SetCaption(std::string_view caption) {
    for (const auto& text : _skipTimeTexts) text->SetText(caption);
}

void BaseSkipTimeView::FinishForHard(int price, float secondsLeft) {
    const List<Collectable> cost{Collectable::Of(CollectableType::Hard, price)};
    // A player short of currency gets the shop, and nothing is removed or skipped.
    if (!CompositeCollectable{State()->Collectables}.Enough(cost)) {
        Ui().OpenOverlayAsync<ShopOverlay>(
                {AsStore(), CollectableType::Hard, ShopSourceType::SkipTime, ShopOpenType::Forced})
            .Forget();
        return;
    }
    Dispatch(InventoryUpdated{InventoryType::World, UpdateType::Remove, ResourceSourceType::Timer, cost});
    // The extra second makes up for truncation. With 12.7 s left of 60, 13 are skipped; together
    // with the 47 whole seconds elapsed that makes 60, where 12 would fall one short.
    _onSkipSubject.OnNext(TruncateToInt(secondsLeft) + 1);
}

}  // namespace Borea
