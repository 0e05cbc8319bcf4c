/*
 * Draws the three-days offer with one cell per day, and asks for a payout when a day's countdown
 * ends. A cell's expiry goes to the overlay, which calls the offers service with the world store
 * from its context. User updates come back through _offerIndex and redraw the cells, so a purchase
 * or a paid day shows without reopening the screen. The overlay itself neither buys nor pays, and
 * it must have been rendered once before such updates can redraw it.
 */
#include "commerce/offers/screens/ThreeDaysOfferOverlay.h"

#include "base/Format.h"
#include "commerce/offers/IOffersUiService.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Waits.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "framework/localization/ILocalizationService.h"
#include "framework/params/IParamsService.h"
#include "model/params/ParamsWrapper.h"
#include "model/store/ProductExtensions.h"
#include "model/user/IUserService.h"
#include "model/user/Properties.h"
#include "presentation/catalogues/ICollectablesService.h"
#include "world/time/IVirtualTimeService.h"

namespace Borea {
namespace {

// Null when the user has no offers' state or has not bought the offer; callers read null as not
// bought.
Shared<ThreeDaysOfferIndex> ThreeDaysOfferOf(const IReadOnlyUser& user) {
    const Shared<OffersIndex> state = user.Properties<Properties>()->OffersIndex;
    return state ? state->ThreeDaysOffer : nullptr;
}

}  // namespace

void ThreeDaysOfferRewardView::Describe(Fields& field) {
    InjectContextBehaviour::Describe(field);
    field("iconImage", _iconImage);
    field("checkImage", _checkImage);
    field("amountText", _amountText);
    field("canvasGroup", _canvasGroup);
    field.Inject("_collectablesService", _collectablesService);
}

void ThreeDaysOfferRewardView::Render(const Shared<Collectable>& collectable, bool isDone) {
    // The sprite lookup below needs the injected service, and a parent may draw this view before
    // its injection has run.
    EnsureInjected();
    _iconImage->SetSprite(_collectablesService->FindSprite(collectable->Type));
    _amountText->SetText(Format("{0}", collectable->Amount));
    _canvasGroup->SetAlpha(isDone ? DoneAlpha : 1);
    _checkImage->Owner().SetActive(isDone);
}

void ThreeDaysOfferCellView::Describe(Fields& field) {
    InjectContextBehaviour::Describe(field);
    field("titleText", _titleText);
    field("doneLayout", _doneLayout);
    field.Optional("timerLayout", _timerLayout);
    field("timerText", _timerText);
    field("rewardViews", _rewardViews);
    field.Inject("_timeService", _timeService);
}

// A cell has three states: paid, counting down, or not bought. With LastRewardIndex 0, day 0 is
// shown as done while days 1 and 2 count down; without a purchase neither layout is shown.
void ThreeDaysOfferCellView::Render(const List<Collectable>& rewards, int dayIndex) {
    EnsureInjected();
    const Shared<ThreeDaysOfferIndex> offer = ThreeDaysOfferOf(*User().Latest());
    const bool done = offer && dayIndex <= offer->LastRewardIndex;
    const bool timer = !done && offer;

    // Days count from 0 in code and from 1 on screen.
    _titleText->SetText(Format(Localization().GetString("offer.threeDays.day"), dayIndex + 1));
    _doneLayout->SetActive(done);
    // The timer layout is optional. A cell without one starts no countdown and so never reports an
    // expiry.
    if (_timerLayout) {
        _timerLayout->SetActive(timer);
        if (done) {
            // A countdown from an earlier draw would otherwise go on after the day is paid.
            _countdown.Stop();
        } else {
            const std::optional<DateTime> purchasedAt =
                offer ? std::optional<DateTime>(offer->PurchasedAt) : std::nullopt;
            // The purchase time is copied into the callback, so ticks do not depend on the user
            // object read above. Without a purchase a tick does nothing.
            _countdown.Start(*this, [this, purchasedAt, dayIndex] {
                if (purchasedAt) RenderTimer(*purchasedAt, dayIndex);
            });
        }
    }
    // Slots beyond the day's rewards are hidden, and rewards beyond the slots are not drawn: with
    // three slots and two rewards, the third slot is off.
    for (std::size_t i = 0; i < _rewardViews.size(); ++i) {
        const bool has = i < rewards.size();
        _rewardViews[i]->Owner().SetActive(has);
        if (has) _rewardViews[i]->Render(rewards[i], done);
    }
}

void ThreeDaysOfferCellView::RenderTimer(DateTime purchasedAt, int dayIndex) {
    if (!_timerText) return;
    const int dayMinutes = Params().Current<ParamsWrapper>()->Values->Default->ThreeDaysOfferDayMinutes;
    // The same sum as in the service's GiveThreeDaysOfferRewardAsync. The two must stay alike, or
    // the timer would end at another moment than the one from which the day is paid.
    const DateTime dayAt = purchasedAt + TimeSpan::FromMinutes(static_cast<double>(dayIndex) * dayMinutes);
    const TimeSpan left = _timeService->TimeLeft(dayAt);
    // The countdown stops before the expiry is emitted, so a later tick does not ask for the same
    // payout again.
    if (left <= TimeSpan::Zero()) {
        _timerLayout->SetActive(false);
        _countdown.Stop();
        _expireSubject.OnNext();
        return;
    }
    _timerText->SetText(_timeService->DefaultFormat(left));
}

void ThreeDaysOfferOverlay::Describe(Fields& field) {
    BaseOverlay::Describe(field);
    field("buyButton", _buyButton);
    field("closeButton", _closeButton);
    field("buyText", _buyText);
    field("titleText", _titleText);
    field("discountLayout", _discountLayout);
    field("discountText", _discountText);
    field("dayCells", _dayCells);
    field.Inject("_offersUiService", _offersUiService);
    field.Inject("_timeService", _timeService);
}

void ThreeDaysOfferOverlay::OnInjectComplete() {
    _buyButton->ClickListener().Subscribe(this, &ThreeDaysOfferOverlay::OnPurchaseProduct);
    _closeButton->ClickListener().Subscribe(this, &ThreeDaysOfferOverlay::OnCloseClick);
    // An update passes from OnUserUpdated into _offerIndex, and from there to OnOfferIndexChanged,
    // which redraws.
    User().UpdateListener().Subscribe(this, &ThreeDaysOfferOverlay::OnUserUpdated);
    _offerIndex.Subscribe(this, &ThreeDaysOfferOverlay::OnOfferIndexChanged);
    for (const Ref<ThreeDaysOfferCellView>& cell : _dayCells) {
        cell->ExpireListener().Subscribe(this, &ThreeDaysOfferOverlay::OnCellExpired);
    }
}

Task<> ThreeDaysOfferOverlay::RenderAsync(OfferContext context) {
    // Kept for the redraws, the purchase click and the payout, which all come after this call.
    _context = context;
    Render(context);
    return {};
}

void ThreeDaysOfferOverlay::Render(const OfferContext& context) {
    const Shared<Tarnis::Product>& product = context.Product;
    // The stored index alone counts as bought, even when all its days are paid, so the buy button
    // stays hidden.
    const bool bought = ThreeDaysOfferOf(*User().Latest()) != nullptr;
    _titleText->SetText(Localization().GetString("offer.threeDays.title"));
    _buyText->SetText(Tarnis::ProductExtensions::NativePrice<std::string>(product));

    const auto discount = PercentOf(product, Tarnis::FeatureType::DiscountRate);
    // A product without a discount rate hides the badge rather than show an empty percentage.
    _discountLayout->SetActive(discount.has_value());
    if (discount) _discountText->SetText(Format("{0}%", *discount));
    _buyButton->Owner().SetActive(!bought);

    // Bounded by the cells as well, so a layout with fewer of them draws only the first days.
    for (int day = 0; day < DaysCount && day < static_cast<int>(_dayCells.size()); ++day) {
        _dayCells[day]->Render(ProductExtensions::CustomRewardsAtIndex(product, day), day);
    }
}

void ThreeDaysOfferOverlay::OnPurchaseProduct() {
    // The screen stays open after the click, unlike OfferOverlay. The buy button goes once the
    // purchase shows in the user's state.
    if (_context) _purchaseSubject.OnNext(_context->Product);
}

void ThreeDaysOfferOverlay::OnUserUpdated(const Shared<Tarnis::IReadOnlyUser>& user) {
    _offerIndex.SetValue(ThreeDaysOfferOf(*user));
}

void ThreeDaysOfferOverlay::OnOfferIndexChanged(const Shared<ThreeDaysOfferIndex>& index) {
    // A null index means nothing is bought, which the first draw already shows. Without a context
    // there is no product to draw yet.
    if (index && _context) Render(*_context);
}

// A day is due from its very instant, but is paid only once the clock has passed it. Within one frame the clock stands
// still, so the hand-out waits for the next moment rather than find nothing due and leave the day unpaid.
Task<> ThreeDaysOfferOverlay::OnCellExpired() {
    const Service<IOffersUiService> offers = _offersUiService;
    const Service<IVirtualTimeService> time = _timeService;
    // Service handles and store are taken before the wait, so the payout does not read this
    // screen's members after it. A null store makes the service leave the day due.
    const WorldStore store = _context ? _context->Store : nullptr;
    const DateTime expiredAt = time->Current();
    while (!(time->Current() > expiredAt)) co_await NextFrame();
    co_await offers->TryGiveThreeDaysOfferRewardAsync(store);
}

Task<> ThreeDaysOfferOverlay::OnCloseClick() {
    return CloseAsync();
}

}  // namespace Borea
