/*
 * Drives three offer buttons that report their product on a tap and keep a countdown. Their
 * RenderAsync methods store the product before starting the countdown, since the first tick runs
 * at once and may use it. The general button counts down the product's own time, the triple one
 * the end stored in OffersIndex, and the three-day one the time from the purchase to the next
 * reward. The first two report expiry when their time is up; the last also follows user updates
 * and is destroyed when its record is completed.
 */
#include "commerce/offers/widgets/OffersButtons.h"

#include "base/Format.h"
#include "commerce/offers/IOffersService.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "framework/localization/ILocalizationService.h"
#include "framework/params/IParamsService.h"
#include "model/params/ParamsWrapper.h"
#include "model/store/ProductExtensions.h"
#include "model/user/IUserService.h"
#include "model/user/Properties.h"
#include "world/time/IVirtualTimeService.h"

namespace Borea {
namespace {

Shared<OffersIndex> OffersStateOf(IUserService& users) {
    return users.Latest()->Properties<Properties>()->OffersIndex;
}

}  // namespace

void OffersButtonBase::Describe(Fields& field) {
    ContextButtonBehaviour::Describe(field);
    field.Inject("_offersService", _offersService);
    field.Inject("_timeService", _timeService);
}

void OffersButtonBase::OnInjectComplete() {
    ContextButtonBehaviour::OnInjectComplete();
    ClickListener().Subscribe(this, [this] {
        // The product is null until the first RenderAsync, so an early tap reports nothing.
        if (_product) _purchaseSubject.OnNext(_product);
    });
}

void OffersButtonView::Describe(Fields& field) {
    OffersButtonBase::Describe(field);
    field.Optional("titleText", _titleText);
    field("discountLayout", _discountLayout);
    field("discountText", _discountText);
    field.Optional("timerLayout", _timerLayout);
    field.Optional("timerText", _timerText);
    field("offerIconLayouts", _offerIconLayouts);
}

Task<> OffersButtonView::RenderAsync(Shared<Tarnis::Product> product, DisplayType) {
    EnsureInjected();
    _product = std::move(product);
    const OfferType type = ProductExtensions::OfferType(_product);

    if (const auto discount = PercentOf(_product, Tarnis::FeatureType::DiscountRate)) {
        _discountText->SetText(Format("-{0}%", *discount));
    } else {
        _discountLayout->SetActive(false);
    }
    ShowOfferIcon(_offerIconLayouts, type);
    if (_titleText) _titleText->SetText(_offersService->Title(type));
    // Both timer fields are optional in the layout. Unless both are there no countdown starts, and
    // then OnTick does not report an expiry either.
    if (_timerLayout && _timerText) {
        // A duration of zero means no time limit. The stop ends a countdown left over from a
        // product that this button showed earlier.
        if (Tarnis::ProductExtensions::Duration(_product) == TimeSpan::Zero()) {
            _countdown.Stop();
            _timerLayout->SetActive(false);
        } else {
            _countdown.Start(*this, [this] { OnTick(); });
        }
    }
    return {};
}

void OffersButtonView::OnTick() {
    const TimeSpan left = ProductExtensions::TimeLeft(_product, User());
    if (left <= TimeSpan::Zero()) {
        _timerLayout->SetActive(false);
        // Stopped before the report, so the expiry goes out once and not again every second.
        _countdown.Stop();
        _expireSubject.OnNext(_product);
        return;
    }
    _timerLayout->SetActive(true);
    _timerText->SetText(_timeService->ExtendedFormat(left));
}

void TripleOfferButtonView::Describe(Fields& field) {
    OffersButtonBase::Describe(field);
    field("timerText", _timerText);
}

Task<> TripleOfferButtonView::RenderAsync(Shared<Tarnis::Product> product, DisplayType) {
    EnsureInjected();
    _product = std::move(product);
    _countdown.Start(*this, [this] { OnTick(); });
    return {};
}

void TripleOfferButtonView::OnTick() {
    const Shared<OffersIndex> state = OffersStateOf(User());
    const TimeSpan left = _timeService->TimeLeft(state ? state->TripleOfferEndAt : DateTime::MinValue());
    if (left <= TimeSpan::Zero()) {
        _countdown.Stop();
        // The report comes before Destroy, so listeners are called while the button still exists.
        _expireSubject.OnNext(_product);
        Owner().Destroy();
        return;
    }
    _timerText->SetText(_timeService->DefaultFormat(left));
}

void ThreeDaysOfferButtonView::Describe(Fields& field) {
    OffersButtonBase::Describe(field);
    field("titleText", _titleText);
    field("timerLayout", _timerLayout);
    field("timerText", _timerText);
}

void ThreeDaysOfferButtonView::OnInjectComplete() {
    OffersButtonBase::OnInjectComplete();
    _titleText->SetText(Localization().GetString("offer.threeDays.title"));
    User().UpdateListener().Subscribe(this, &ThreeDaysOfferButtonView::OnUserUpdated);
    _offerIndex.Subscribe(this, &ThreeDaysOfferButtonView::OnIndexChanged);
}

void ThreeDaysOfferButtonView::OnUserUpdated(const Shared<Tarnis::IReadOnlyUser>& user) {
    const Shared<OffersIndex> state = user->Properties<Properties>()->OffersIndex;
    _offerIndex.SetValue(state ? state->ThreeDaysOffer : nullptr);
}

void ThreeDaysOfferButtonView::OnIndexChanged(const Shared<ThreeDaysOfferIndex>& index) {
    // A record may arrive before a product has been rendered. It is passed over here, and OnTick
    // reads the record afresh once the countdown runs.
    if (!index || !_product) return;
    if (index->Completed) Owner().Destroy();
    _timerLayout->SetActive(true);
    _titleText->Owner().SetActive(false);
}

Task<> ThreeDaysOfferButtonView::RenderAsync(Shared<Tarnis::Product> product, DisplayType) {
    EnsureInjected();
    _product = std::move(product);
    _countdown.Start(*this, [this] { OnTick(); });
    return {};
}

void ThreeDaysOfferButtonView::OnTick() {
    const Shared<OffersIndex> state = OffersStateOf(User());
    const Shared<ThreeDaysOfferIndex> offer = state ? state->ThreeDaysOffer : nullptr;
    TimeSpan left = TimeSpan::Zero();
    if (offer) {
        const int dayMinutes = Params().Current<ParamsWrapper>()->Values->Default->ThreeDaysOfferDayMinutes;
        // Days are counted from the purchase, not from the last payment: with 1440 minutes a day
        // and a LastRewardIndex of 1, the next reward is due 2880 minutes after PurchasedAt. The
        // cast makes the multiplication run in double, not in int.
        const DateTime next =
            offer->PurchasedAt + TimeSpan::FromMinutes(static_cast<double>(dayMinutes) * (offer->LastRewardIndex + 1));
        left = _timeService->TimeLeft(next);
    }
    // Title and timer swap places on this value. The countdown is not stopped at zero, so a later
    // tick picks up a purchase or a new LastRewardIndex.
    const bool counting = offer && left > TimeSpan::Zero();
    _timerLayout->SetActive(counting);
    _titleText->Owner().SetActive(!counting);
    if (counting) _timerText->SetText(_timeService->DefaultFormat(left));
}

}  // namespace Borea
