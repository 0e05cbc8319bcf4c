/*
 * Fills the triple offer screen and passes the player's choice on. RenderAsync lists the store's
 * products with the Triple tag, takes the first that also has the Offer tag as the bundle and
 * hands the others to the cells, which draw their contents through the reward views. The end of
 * the offer's window is kept in the user's OffersIndex; it is written before the countdown starts
 * and read again at each tick. A press on a cell or on the bundle button ends in
 * OnPurchaseProduct, which reports the product and then closes the screen.
 */
#include "commerce/offers/screens/TripleOfferOverlay.h"

#include "base/Format.h"
#include "base/Sequences.h"
#include "commerce/offers/OffersIndexUpdate.h"
#include "commerce/store/StoreExtensions.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "framework/localization/ILocalizationService.h"
#include "framework/params/IParamsService.h"
#include "framework/store/IStoreService.h"
#include "model/params/ParamsWrapper.h"
#include "model/store/ProductExtensions.h"
#include "model/user/IUserService.h"
#include "model/user/Properties.h"
#include "presentation/catalogues/ICollectablesService.h"
#include "world/time/IVirtualTimeService.h"

namespace Borea {

void TripleOfferRewardView::Describe(Fields& field) {
    InjectContextBehaviour::Describe(field);
    field("collectableLayout", _collectableLayout);
    field("amountText", _amountText);
    field("hardIcon", _hardIcon);
    field("softIcon", _softIcon);
    field("energyIcon", _energyIcon);
    field("collectableIcon", _collectableIcon);
    field("pickaxeLayout", _pickaxeLayout);
    field("damageText", _damageText);
    field("daysText", _daysText);
    field.Inject("_collectablesService", _collectablesService);
}

void TripleOfferRewardView::RenderCollectable(const Shared<Collectable>& collectable) {
    EnsureInjected();
    _collectableLayout->SetActive(true);
    _pickaxeLayout->SetActive(false);
    // All four icons go off before one comes on, so a view drawn again for another type does not
    // keep its former icon.
    for (const Ref<SceneObject>& icon :
         {_hardIcon, _softIcon, _energyIcon, Ref<SceneObject>(&_collectableIcon->Owner())}) {
        icon->SetActive(false);
    }
    _amountText->SetText(Format("{0}", collectable->Amount));
    switch (collectable->Type) {
        case CollectableType::Energy: _energyIcon->SetActive(true); break;
        case CollectableType::Hard: _hardIcon->SetActive(true); break;
        case CollectableType::Soft: _softIcon->SetActive(true); break;
        // Types without an icon of their own in the layout share one image, whose sprite is looked
        // up by type.
        default:
            _collectableIcon->Owner().SetActive(true);
            _collectableIcon->SetSprite(_collectablesService->FindSprite(collectable->Type));
    }
}

void TripleOfferRewardView::RenderPickaxe(int days) {
    EnsureInjected();
    _collectableLayout->SetActive(false);
    _pickaxeLayout->SetActive(true);
    _damageText->SetText(Localization().GetString("damage"));
    _daysText->SetText(Localization().GetPlural("days", days));
}

void TripleOfferCellView::Describe(Fields& field) {
    InjectContextBehaviour::Describe(field);
    field("purchaseButton", _purchaseButton);
    field("purchaseText", _purchaseText);
    field("rewardViews", _rewardViews);
}

void TripleOfferCellView::OnInjectComplete() {
    // The lambda reads _product at the press, so one subscription serves later renders too; before
    // the first Render it is null and the press does nothing.
    _purchaseButton->ClickListener().Subscribe(this, [this] {
        if (_product) _purchaseSubject.OnNext(_product);
    });
}

void TripleOfferCellView::Render(const Shared<Tarnis::Product>& product) {
    EnsureInjected();
    _product = product;
    _purchaseText->SetText(Tarnis::ProductExtensions::NativePrice<std::string>(product));
    const std::vector<Pocket> pockets = ProductExtensions::AsPockets(ProductExtensions::AsSatchel(product));
    for (std::size_t i = 0; i < _rewardViews.size(); ++i) {
        const Ref<TripleOfferRewardView>& view = _rewardViews[i];
        // Each view stands for the pocket at its own index: with two pockets and three views the
        // third view is hidden. Pockets beyond the last view are not drawn.
        view->Owner().SetActive(i < pockets.size());
        if (i >= pockets.size()) continue;
        if (pockets[i].Type == PocketType::Special) {
            // The days are worked out from the whole product; the pocket's type only tells that
            // this view shows the pickaxe.
            view->RenderPickaxe(ProductExtensions::AsPickaxeDays(product));
        } else {
            view->RenderCollectable(pockets[i].Collectable);
        }
    }
}

void TripleOfferOverlay::Describe(Fields& field) {
    BaseOverlay::Describe(field);
    field("notesText", _notesText);
    field("mainButtonText", _mainButtonText);
    field("timerText", _timerText);
    field("discountLayout", _discountLayout);
    field("buyAllText", _buyAllText);
    field("discountText", _discountText);
    field("purchaseButton", _purchaseButton);
    field("closeButton", _closeButton);
    field("offerCells", _offerCells);
    field.Inject("_timeService", _timeService);
}

void TripleOfferOverlay::OnInjectComplete() {
    // An empty Task answers a press that comes before RenderAsync has found the bundle.
    _purchaseButton->ClickListener().Subscribe(this, [this]() -> Task<> {
        if (_mainProduct) return OnPurchaseProduct(_mainProduct);
        return {};
    });
    _closeButton->ClickListener().Subscribe(this, &TripleOfferOverlay::OnCloseClick);
}

Task<> TripleOfferOverlay::RenderAsync(TripleOfferOverlayContext) {
    const List<Tarnis::Product> listed = co_await StoreExtensions::ListAsync(Store(), {TagType::Triple});
    _notesText->SetText(Localization().GetString("offer.triple.notes"));
    _buyAllText->SetText(Localization().GetString("offer.triple.buy-all"));
    const Shared<Tarnis::Product> main = FirstOrDefault(listed, [](const Shared<Tarnis::Product>& product) {
        return Contains(ProductExtensions::AsTypedTags(product), TagType::Offer);
    });
    // Checked before _mainProduct is set and before the window is written, so a listing without a
    // bundle starts no offer time.
    if (!main) throw InvalidOperationError("The triple offer has no product tagged offer.");
    _mainProduct = main;
    const List<Tarnis::Product> cells(
        Filter(listed, [&](const Shared<Tarnis::Product>& product) { return product->ProductId != main->ProductId; }));
    // Must finish before RenderMainProduct: the countdown ticks at once, and with an end already
    // past still stored, that tick would hide the timer and stop it.
    co_await StartTripleOfferAsync();
    RenderMainProduct(main);
    RenderTripleProducts(cells);
}

Task<> TripleOfferOverlay::StartTripleOfferAsync() {
    const DateTime now = _timeService->Current();
    const float hours = Params().Current<ParamsWrapper>()->Values->Default->TripleOfferDurationHours;
    const Shared<OffersIndex> state = User().Latest()->Properties<Properties>()->OffersIndex;
    const DateTime endAt = state ? state->TripleOfferEndAt : DateTime::MinValue();
    // A window still running is left alone, so opening the screen again does not extend it. With
    // 24 hours, opening at 10:00 sets the end to 10:00 the next day, and opening again at 15:00
    // changes nothing. Without a record the end is the earliest date, so a new window starts.
    if (now < endAt) co_return;
    co_await UpdateOffersIndexAsync(
        User(), [&](OffersIndex& offers) { offers.TripleOfferEndAt = now + TimeSpan::FromHours(hours); });
}

void TripleOfferOverlay::RenderMainProduct(const Shared<Tarnis::Product>& product) {
    _mainButtonText->SetText(Localization().GetString("offer.triple.buy-all") + " " +
                             Tarnis::ProductExtensions::NativePrice<std::string>(product));
    const auto discount = PercentOf(product, Tarnis::FeatureType::DiscountRate);
    _discountLayout->SetActive(discount.has_value());
    if (discount) _discountText->SetText(Format(Localization().GetString("offer.triple.discount"), *discount));
    _countdown.Start(*this, [this] { OnIntervalLoop(); });
}

void TripleOfferOverlay::OnIntervalLoop() {
    const Shared<OffersIndex> state = User().Latest()->Properties<Properties>()->OffersIndex;
    const TimeSpan left = _timeService->TimeLeft(state ? state->TripleOfferEndAt : DateTime::MinValue());
    // Reaching the end exactly counts as over, which agrees with the strict comparison in
    // StartTripleOfferAsync.
    if (left <= TimeSpan::Zero()) {
        _timerText->Owner().SetActive(false);
        _countdown.Stop();
        return;
    }
    _timerText->SetText(Format(Localization().GetString("offer.triple.ends-in"), _timeService->DefaultFormat(left)));
    _timerText->Owner().SetActive(true);
}

void TripleOfferOverlay::RenderTripleProducts(const List<Tarnis::Product>& products) {
    // The shorter of the two lists ends the loop, so neither is read past its end.
    for (std::size_t i = 0; i < _offerCells.size() && i < products.size(); ++i) {
        _offerCells[i]->Render(products[i]);
        _offerCells[i]->PurchaseListener().Subscribe(this, &TripleOfferOverlay::OnPurchaseProduct);
    }
}

Task<> TripleOfferOverlay::OnPurchaseProduct(Shared<Tarnis::Product> product) {
    _purchaseSubject.OnNext(product);
    return CloseAsync();
}

Task<> TripleOfferOverlay::OnCloseClick() {
    return CloseAsync();
}

}  // namespace Borea
