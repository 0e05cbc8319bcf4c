/*
 * Renders three kinds of shop section: a list of offers, offers laid out as swiped pages, and a
 * pair of products against adverts. They share the handling of refresh, of being viewed once and
 * of opening the offer screen. A render stores its context first, because Refresh and the view
 * events read it later, then loads its products and sets whether the section is empty. Purchases
 * leave through one subject, either straight from a tap or by way of the offer screen. After a
 * wait, a render checks that the section is still alive before it goes on.
 */
#include "commerce/shop/ShopOfferSections.h"

#include <sstream>

#include "base/Format.h"
#include "base/Sequences.h"
#include "commerce/offers/IOffersService.h"
#include "commerce/offers/IOffersView.h"
#include "commerce/offers/screens/OfferOverlay.h"
#include "commerce/offers/widgets/OffersCells.h"
#include "commerce/shop/HorizontalPagingLayout.h"
#include "commerce/store/StoreExtensions.h"
#include "engine/platform/PlatformFacts.h"
#include "engine/scene/Application.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "framework/localization/ILocalizationService.h"
#include "framework/overlays/IUiService.h"
#include "framework/params/IParamsService.h"
#include "framework/utilities/TransformExtensions.h"
#include "framework/velora/IVeloraService.h"
#include "model/analytics/CommerceEvents.h"
#include "model/params/ParamsWrapper.h"
#include "model/store/ProductExtensions.h"
#include "model/store/ProductTerms.h"
#include "model/store/ValuesExtensions.h"
#include "world/IExpeditionsService.h"

namespace Borea {
namespace {

// Gives null when the product has no feature of the type, which callers use as the test for
// showing a label.
Shared<Tarnis::Feature> FirstFeature(const Shared<Product>& product, Tarnis::FeatureType type) {
    return FirstOrDefault(product->Features, Where(&Tarnis::Feature::Type, type));
}

/// A single-precision number to six significant digits, so that 0.15 times 100 reads 15: 25, 12.5.
std::string FloatText(float value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

}  // namespace

void ShopOwnSectionView::Refresh() {
    // RenderAsync takes its context by value, so it works on a copy and can move that into
    // _context without harm. Nobody waits for the result.
    RenderAsync(_context).Forget();
}

void ShopOwnSectionView::Viewed() {
    // The exchange sets the flag and gives its old value, so the first call reports and later ones
    // return. Rendering again does not reset it.
    if (std::exchange(_viewed, true)) return;
    ReportViewed();
}

// The plain offer screen, whatever the offer's own: the shop runs the purchase, and what an offer of days pays out is
// handed over by the home screen, which has the world.
Task<> ShopOwnSectionView::OpenOfferAsync(Shared<Product> product) {
    // The offer screen may outlive the shop; what it sells then reaches nobody, as when the screen is closed.
    const Ref<ShopOwnSectionView> self{this};
    const Ref<OfferOverlay> overlay =
        co_await Ui().OpenOverlayAsync<OfferOverlay>(OfferOverlayContext{product, DisplayType::Entry}, OpenType::Stack);
    // Without a screen there is nothing to listen to, and the tap has no further effect.
    if (!overlay) co_return;
    // The subscription belongs to the overlay, not to the section. Since the overlay can live
    // longer, the section is checked each time before its subject is used.
    overlay->PurchaseListener().Subscribe(&*overlay, [self](const Shared<Product>& bought) {
        if (self && self->IsAlive()) self->_purchaseSubject.OnNext(bought);
    });
}

void ShopOffersSectionView::Describe(Fields& field) {
    InjectContextBehaviour::Describe(field);
    field("cellsContainer", _cellsContainer);
    field.Inject("_offersService", _offersService);
}

Task<> ShopOffersSectionView::RenderAsync(ShopSectionContext context) {
    // The offers service is an injected field, so injection has to be complete before it is used
    // below.
    EnsureInjected();
    _context = std::move(context);
    Clear(_cellsContainer);
    // Listeners of the previous render are dropped before new cells arrive, so that replaced cells
    // no longer reach this section.
    _subscriptions.Clear();
    _views = co_await _offersService->RenderAsync(_cellsContainer, DisplayType::Shop);
    // The section can be destroyed while the offers are loading; the remaining steps are then
    // skipped.
    if (!IsAlive()) co_return;
    _type = _context.TagType;
    _empty = _views.empty();
    for (const Ref<IOffersView>& view : _views) {
        // A tap on a cell does not buy here: it opens the offer screen, and only a purchase made
        // there reaches the section's own subject.
        _subscriptions.Add(view->PurchaseListener().Subscribe(
            [this](const Shared<Product>& product) { OpenOfferAsync(product).Forget(); }));
        _subscriptions.Add(view->ExpireListener().Subscribe(
            [this](const Shared<Product>& product) { _expireSubject.OnNext(product); }));
    }
}

void ShopOffersSectionView::ReportViewed() {
    for (const Ref<IOffersView>& view : _views) {
        // Views that are gone or hold no product are passed over, so an event always has a product
        // id.
        if (view && view->Product()) {
            Analytics().Event(InAppOffer{view->Product()->ProductId, _context.ShopOpenType, _context.ShopSourceType});
        }
    }
}

void ShopPagingSectionView::Describe(Fields& field) {
    InjectContextBehaviour::Describe(field);
    field("cellsContainer", _cellsContainer);
    field("pagingLayout", _pagingLayout);
    field.Inject("_offersService", _offersService);
    field.Inject("_expeditionsService", _expeditionsService);
}

Task<> ShopPagingSectionView::RenderAsync(ShopSectionContext context) {
    EnsureInjected();
    _context = std::move(context);
    for (const Ref<SceneObject>& child : GetChildren(_cellsContainer)) {
        child->Destroy();
        // Detaching takes the old cells out of the container right away. Paging relies on the
        // number of children, so three old cells left beside two new ones would make five pages.
        child->SetParent(nullptr);
    }
    _subscriptions.Clear();
    _views.clear();
    // The expedition section stays empty while the bonus is active. Views and subscriptions were
    // cleared above, so this early exit leaves no old offers to report or listen to.
    if (_context.TagType == TagType::Expedition && _expeditionsService->BonusActive()) {
        _empty = true;
        co_return;
    }
    _views = co_await _offersService->RenderAsync(_cellsContainer, AsDisplayType(_context.TagType));
    if (!IsAlive()) co_return;
    _type = _context.TagType;
    _empty = _views.empty();
    for (const Ref<IOffersView>& view : _views) {
        // The product goes straight out as a purchase, without the offer screen that the plain
        // offers section opens first.
        _subscriptions.Add(view->PurchaseListener().Subscribe(
            [this](const Shared<Product>& product) { _purchaseSubject.OnNext(product); }));
        _subscriptions.Add(view->ExpireListener().Subscribe(
            [this](const Shared<Product>& product) { _expireSubject.OnNext(product); }));
    }
    const float seconds = Params().Current<ParamsWrapper>()->Values->Default->ShopOffersSwapSeconds;
    // Comes last because the layout measures the first page and counts the pages, so the cells
    // must exist by now. A setting of zero seconds leaves the turning to the player.
    _pagingLayout->Render(TimeSpan::FromSeconds(seconds));
}

void ShopPagingSectionView::ReportViewed() {
    for (const Ref<IOffersView>& view : _views) {
        if (view && view->Product()) {
            Analytics().Event(InAppOffer{view->Product()->ProductId, _context.ShopOpenType, _context.ShopSourceType});
        }
    }
}

void ShopAdsSectionView::Describe(Fields& field) {
    InjectContextBehaviour::Describe(field);
    field("titleText", _titleText);
    field("firstTitleText", _firstTitleText);
    field("firstPriceText", _firstPriceText);
    field("firstButton", _firstButton);
    field("secondTitleText", _secondTitleText);
    field("secondContents", _secondContents);
    field("secondPriceText", _secondPriceText);
    field("secondPriceBeforeText", _secondPriceBeforeText);
    field("secondProfitText", _secondProfitText);
    field("secondProfitLayout", _secondProfitLayout);
    field("secondButton", _secondButton);
    field.Inject("_veloraService", _veloraService);
}

void ShopAdsSectionView::OnInjectComplete() {
    // The buttons are subscribed once, and the handlers read the product at the moment of the tap.
    // A new render therefore needs no new listeners, and a tap before the products are loaded does
    // nothing. The first button asks for the purchase directly, while the second opens the offer
    // screen.
    _firstButton->ClickListener().Subscribe(this, [this] {
        if (_first) _purchaseSubject.OnNext(_first);
    });
    _secondButton->ClickListener().Subscribe(this, [this] {
        if (_second) OpenOfferAsync(_second).Forget();
    });
}

Task<> ShopAdsSectionView::RenderAsync(ShopSectionContext context) {
    EnsureInjected();
    _context = std::move(context);
    // Clears the result of an earlier render, since only the early exit below sets it to true.
    _empty = false;
    _type = _context.TagType;
    _titleText->SetText(_context.Title);

    const List<Product> listed = co_await StoreExtensions::ListAsync(Store(), {TagType::Ads});
    if (!IsAlive()) co_return;
    // Premium hides the section on a device but not in the editor, where it stays visible whatever
    // the premium state.
    const bool hidden = _veloraService->PremiumEnabled() && !App().Instance<PlatformFacts>().IsEditor;
    // The section has two fixed places rather than a list, so any count other than the expected
    // one empties it. The test also guards the indexing below.
    if (static_cast<int>(listed.size()) != NoAdsProducts || hidden) {
        _empty = true;
        co_return;
    }
    _first = listed[0];
    _second = listed[1];
    _firstTitleText->SetText(Localization().GetString("offer.title.noads1"));
    _firstPriceText->SetText(Tarnis::ProductExtensions::NativePrice<std::string>(_first));
    _secondTitleText->SetText(Localization().GetString("offer.title.noads"));
    _secondPriceText->SetText(Tarnis::ProductExtensions::NativePrice<std::string>(_second));

    co_await _secondContents->RenderAsync(_second);
    // Rendering the contents is a second wait, so the section is checked again before more of its
    // labels are touched.
    if (!IsAlive()) co_return;

    // The earlier price appears only for a product with a discount feature; otherwise its object
    // is hidden and the text is left alone.
    const bool discounted = FirstFeature(_second, Tarnis::FeatureType::DiscountRate) != nullptr;
    _secondPriceBeforeText->Owner().SetActive(discounted);
    if (discounted) _secondPriceBeforeText->SetText(ProductExtensions::GetProductPriceWithoutDiscountText(_second));
    const Shared<Tarnis::Feature> profit = FirstFeature(_second, Tarnis::FeatureType::ProfitRate);
    _secondProfitLayout->SetActive(profit != nullptr);
    if (profit) {
        // The rate is a fraction: 0.25 becomes 25 and reads "+25%" before the suffix, and 0.125
        // reads "+12.5%".
        const float percent = ValuesExtensions::As<float>(profit) * 100.0f;
        _secondProfitText->SetText(
            Format("+{0}% {1}", FloatText(percent), Localization().GetString("shop.bonus-suffix")));
    }
}

void ShopAdsSectionView::ReportViewed() {
    // Each product is reported by itself, and one that has not been loaded is left out.
    if (_first) Analytics().Event(InAppOffer{_first->ProductId, _context.ShopOpenType, _context.ShopSourceType});
    if (_second) Analytics().Event(InAppOffer{_second->ProductId, _context.ShopOpenType, _context.ShopSourceType});
}

}  // namespace Borea
