/*
 * Shows one offer in a single cell, or its price variants on tabs that share that cell.
 * RenderAsync decides between the two by how many listed offers carry the product's id, and
 * SelectOffer redraws the cell for the chosen tab. A purchase click is emitted to subscribers and
 * then closes the screen; nothing is bought here.
 */
#include "commerce/offers/screens/OfferOverlay.h"

#include "base/Sequences.h"
#include "base/Text.h"
#include "commerce/offers/widgets/OffersCells.h"
#include "commerce/store/StoreExtensions.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "framework/store/IStoreService.h"
#include "model/analytics/CommerceEvents.h"
#include "model/store/ProductTerms.h"

namespace Borea {
namespace {

// Takes the first product whose id contains the suffix, or else the fallback, so a tab has a
// product even when its variant is not listed.
Shared<Tarnis::Product> VariantOr(const List<Tarnis::Product>& products, const char* suffix,
                                  const Shared<Tarnis::Product>& fallback) {
    const Shared<Tarnis::Product> variant = FirstOrDefault(
        products, [suffix](const Shared<Tarnis::Product>& product) { return Contains(product->ProductId, suffix); });
    return variant ? variant : fallback;
}

}  // namespace

void OfferOverlay::Describe(Fields& field) {
    BaseOverlay::Describe(field);
    field("shade", _shade);
    field("offerCell", _offerCell);
    field("closeButton", _closeButton);
    field("tabButtons", _tabButtons);
    field("tabPriceTexts", _tabPriceTexts);
    field("inactiveTabsParent", _inactiveTabsParent);
    field("activeTabParent", _activeTabParent);
    field("tabsPlate", _tabsPlate);
}

// Subscribed once here rather than in RenderAsync, so that drawing the cell again for another tab
// does not add a second handler.
void OfferOverlay::OnInjectComplete() {
    _offerCell->PurchaseListener().Subscribe(this, &OfferOverlay::OnPurchaseClick);
    _closeButton->ClickListener().Subscribe(this, &OfferOverlay::OnCloseClick);
}

void OfferOverlay::PassPointerToWorld() {
    _shade->SetBlocks(false);
}

Task<> OfferOverlay::RenderAsync(OfferOverlayContext context) {
    _context = context;
    const Shared<Tarnis::Product> product = context.Product;
    const List<Tarnis::Product> listed = co_await StoreExtensions::ListAsync(Store(), {TagType::Offer});
    // An id contains itself, so the product counts too if it is listed. For "crate" this keeps
    // "crate", "crate.left" and "crate.right", but not "chest.left".
    const List<Tarnis::Product> kept(Filter(
        listed, [&](const Shared<Tarnis::Product>& each) { return Contains(each->ProductId, product->ProductId); }));
    // Tabs need at least as many matches as there are tab buttons: with three buttons, two matches
    // still give the single view.
    if (kept.size() >= _tabButtons.size()) {
        co_await RenderMultipleProducts(kept);
        co_return;
    }
    _inactiveTabsParent->SetActive(false);
    // Without tabs their plate would stand empty over the offer.
    _tabsPlate->SetActive(false);
    co_await _offerCell->RenderAsync(product, context.Type);
    Analytics().Event(InAppOffer{product->ProductId, ShopSourceType::OfferOverlay});
}

Task<> OfferOverlay::RenderMultipleProducts(List<Tarnis::Product> products) {
    const Shared<Tarnis::Product>& product = _context.Product;
    // The order matches the tab buttons: index 0 is left, 1 middle, 2 right. SelectOffer relies on
    // it.
    _offers = {VariantOr(products, LeftSuffix, product), VariantOr(products, MiddleSuffix, product),
               VariantOr(products, RightSuffix, product)};
    for (std::size_t i = 0; i < _tabButtons.size(); ++i) {
        // Price texts are bounded on their own, so a layout may have fewer of them than buttons.
        if (i < _tabPriceTexts.size() && i < _offers.size()) {
            _tabPriceTexts[i]->SetText(Tarnis::ProductExtensions::NativePrice<std::string>(_offers[i]));
        }
        _tabButtons[i]->ClickListener().Subscribe(this, [this, i] { return SelectOffer(static_cast<int>(i)); });
    }
    // The context's own object is among them only where it stands in for a missing variant. Otherwise the tab that
    // sells at the price the player tapped is the one shown first: a crate bought at $4.99 in the shop opens on its
    // $4.99 tier, not on the cheapest.
    auto shown = std::ranges::find(_offers, product);
    if (shown == _offers.end() && product->Native) {
        shown = std::ranges::find_if(_offers, [&](const Shared<Tarnis::Product>& each) {
            return each->Native && each->Native->LocalizedPrice == product->Native->LocalizedPrice;
        });
    }
    // With no match by object or price, the left tab opens.
    co_await SelectOffer(shown == _offers.end() ? 0 : static_cast<int>(shown - _offers.begin()));
}

// Moves the chosen tab under the active parent and the others under the inactive one. The chosen
// tab stops taking clicks, so it cannot be selected again while shown.
Task<> OfferOverlay::SelectOffer(int index) {
    for (int i = 0; i < static_cast<int>(_tabButtons.size()); ++i) {
        const Ref<Button>& tab = _tabButtons[i];
        tab->Owner().SetParent(i == index ? _activeTabParent : _inactiveTabsParent, Keep::LocalPose);
        tab->SetInteractable(i != index);
    }
    // A local handle keeps the product for the event after the wait.
    const Shared<Tarnis::Product> selected = _offers.at(index);
    co_await _offerCell->RenderAsync(selected, _context.Type);
    // Sent for each selection, the first one included, so browsing the tabs records every variant
    // viewed.
    Analytics().Event(InAppOffer{selected->ProductId, ShopSourceType::OfferOverlay});
}

Task<> OfferOverlay::OnPurchaseClick(Shared<Tarnis::Product> product) {
    // Emitted before closing, since the opener's subscription lasts only as long as the screen.
    _purchaseSubject.OnNext(product);
    return CloseAsync();
}

Task<> OfferOverlay::OnCloseClick() {
    return CloseAsync();
}

}  // namespace Borea
