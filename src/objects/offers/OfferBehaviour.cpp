/*
 * Runs a stand in the world that sells one type of store offer. A change of the active quest or of
 * the number of purchases leads to UpdateAvailability, which fetches the matching product and
 * shows the stand, hides it, or hides it until a rollback is over. Entering the trigger opens the
 * offer's screen and leaving closes it; a purchase made there goes through ApplyPurchase, which
 * then checks the availability again. Much of this waits on asynchronous calls, so the code asks
 * IsAlive before it goes on with the stand.
 */
#include "objects/offers/OfferBehaviour.h"

#include "base/Sequences.h"
#include "commerce/offers/IOffersUiService.h"
#include "commerce/offers/IStoreApplyService.h"
#include "commerce/offers/screens/OfferOverlay.h"
#include "commerce/shop/ShopContexts.h"
#include "commerce/store/filters/CompositeFilter.h"
#include "commerce/store/filters/FrequencyFilter.h"
#include "commerce/store/filters/ProductFilters.h"
#include "commerce/store/filters/PurchaseFilters.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Waits.h"
#include "framework/overlays/IUiService.h"
#include "framework/store/IStoreService.h"
#include "model/analytics/CommerceEvents.h"
#include "model/logger/ILoggerService.h"
#include "model/store/ProductExtensions.h"
#include "model/user/IUserService.h"
#include "model/user/Properties.h"
#include "model/world/World.h"
#include "objects/effects/BuildingItemAppearBehaviour.h"
#include "objects/offers/OfferStandRules.h"
#include "objects/sinks/SinkColliderBehaviour.h"
#include "presentation/catalogues/IAssetsService.h"
#include "ui/alerts/BlockingLoadingOverlay.h"
#include "world/time/IVirtualTimeService.h"

namespace Borea {

void OfferBehaviour::Describe(Fields& field) {
    field("type", _type);
    field("root", _root);
    field("viewRoot", _viewRoot);
    field("appearBehaviour", _appearBehaviour);
    field("sinkCollider", _sinkCollider);
    field.Inject("_timeService", _timeService);
    field.Inject("_applyService", _applyService);
    field.Inject("_assetsService", _assetsService);
    field.Inject("_offersUiService", _offersUiService);
}

void OfferBehaviour::OnInjectComplete() {
    _sinkCollider->TriggerListener().Subscribe(this, &OfferBehaviour::OnActivate);
    for (const Ref<SceneObject>& child : _viewRoot->Children()) child->Destroy();
    if (const Template look = _assetsService->OfferObject(_type)) look.Instantiate(_viewRoot);
    // The stand stays hidden until UpdateAvailability has found a product that may be shown.
    _root->SetActive(false);
}

void OfferBehaviour::OnInitialized() {
    EnsureInjected();
    // The world and the user are each reduced to the one value that matters here, a quest id or a
    // count, and the subscriptions below react to those. A world without a journal gives an empty
    // id.
    Observe([](const World& world) {
        return world.Journal ? world.Journal->ActiveQuestId : std::string{};
    }).Subscribe(this, [this](const std::string& questId) { _activeQuestProperty.SetValue(questId); });
    User().UpdateListener().Subscribe(this, [this](const Shared<IReadOnlyUser>& user) {
        const List<Purchase>& purchases = user->Properties<Properties>()->Purchases;
        _purchasesCountProperty.SetValue(purchases.IsPresent() ? static_cast<int>(purchases.size()) : 0);
    });
    _activeQuestProperty.Subscribe(this, [this](const std::string&) { return UpdateAvailability(); });
    _purchasesCountProperty.Subscribe(this, [this](int) { return UpdateAvailability(); });
}

void OfferBehaviour::OnDestroy() {
    _disposable.Dispose();
}

Task<> OfferBehaviour::UpdateAvailability() {
    const Shared<Product> product = co_await FetchProduct();
    // The stand may have been destroyed during the fetch, and nothing of it may be touched then.
    if (!IsAlive()) co_return;
    _product = product;
    if (!product) co_return Hide();

    // While a rollback runs the stand is hidden, and the whole check is made again when it ends,
    // since the product may have changed by then. The old timer is dropped first, so only one is
    // waiting.
    const TimeSpan left = RollbackLeft(product);
    if (left.TotalSeconds() > 0) {
        Hide();
        _disposable.Dispose();
        _disposable = Timer(left.TotalSeconds()).Subscribe(this, [this] { return UpdateAvailability(); });
        co_return;
    }
    // A stand already on show is left alone, so that a repeated check does not play its appearance
    // again.
    if (_root->ActiveSelf()) co_return;
    _root->SetActive(true);
    co_await _appearBehaviour->RenderAsync();
}

Task<Shared<Product>> OfferBehaviour::FetchProduct() {
    const Shared<IFilter> filter = co_await LocalFilterAsync();
    const List<Product> products = co_await Store().ListAsync(filter);
    // The first product of this stand's type wins. Without one the result is null, which hides the
    // stand.
    co_return FirstOrDefault(
        products, [this](const Shared<Product>& product) { return ProductExtensions::OfferType(product) == _type; });
}

Task<Shared<IFilter>> OfferBehaviour::LocalFilterAsync() {
    const Shared<IFilter> defaults = co_await Store().DefaultFilterAsync();
    CompositeFilter::Builder builder;
    // A composite is taken over as a builder, so that single filters in it can be switched off
    // below. Any other default is added whole, and a missing one leaves the builder empty.
    if (const auto composite = defaults.As<CompositeFilter>()) {
        builder = CompositeFilter::Builder{*composite};
    } else if (defaults) {
        builder.Enable(defaults);
    }
    // The stand waits out the rollback with a timer of its own.
    builder.Disable<RollbackFilter>();
    builder.Enable(Share(TagsFilter{{"offer", "map"}}));

    const Shared<IReadOnlyUser> user = User().Latest();
    const List<ExpeditionIndex> expeditions =
        user ? user->Properties<Properties>()->Expeditions : List<ExpeditionIndex>::Empty();
    // The frequency limit is added only when the rules give a counter for this type. Without a
    // user they are asked with an empty list of expeditions.
    if (const auto counter = OfferStandRules::FrequencyCounter(_type, expeditions)) {
        builder.Enable(Share(FrequencyFilter{*counter}));
    }
    co_return builder.Build();
}

TimeSpan OfferBehaviour::RollbackLeft(const Shared<Product>& product) const {
    const Shared<IReadOnlyUser> user = User().Latest();
    const List<Purchase> purchases = user ? user->Properties<Properties>()->Purchases : List<Purchase>::Empty();
    return OfferStandRules::RollbackLeft(product, purchases, _timeService->Current());
}

Task<> OfferBehaviour::OnActivate(bool entered) {
    // Noted before any wait, because the character may leave while the screen is still opening,
    // and the last line of this method needs to know.
    _inside = entered;
    if (!entered) {
        if (_overlay) co_await Ui().CloseAsync(_overlay);
        co_return;
    }
    // Without a product there is nothing to sell, and a screen still open must not be opened
    // twice.
    if (!_product || _overlay) co_return;

    // The screen is the one that opens while the offers service shows it.
    Ref<IOverlayBase> opened;
    const Subscription watch =
        Ui().OpenListener().Subscribe([&opened](const Ref<IOverlayBase>& overlay) { opened = overlay; });
    co_await _offersUiService->ShowOfferOverlayAsync(
        OfferContext{.Product = _product, .Type = DisplayType::Entry, .Store = AsStore()},
        [this](const Shared<Product>& product) { ApplyPurchase(product).Forget(); }, {});
    // The watch is only needed during the call above. Left running, it would write to a local
    // variable that ends with this method.
    watch.Dispose();
    if (!IsAlive() || !opened) co_return;
    _overlay = opened;
    if (const Ref<OfferOverlay> offer = opened.As<OfferOverlay>()) offer->PassPointerToWorld();
    // The handle is cleared on closing, or the check above would refuse every later entry.
    _overlay->CloseListener().Subscribe(this, [this] { _overlay = {}; });
    // A character who left during the opening found no _overlay to close, so the screen is closed
    // here instead.
    if (!_inside) co_await Ui().CloseAsync(_overlay);
}

Task<> OfferBehaviour::ApplyPurchase(Shared<Product> product) {
    IUiService& ui = Ui();
    IAnalyticsService& analytics = Analytics();
    ILoggerService& logger = Logger();
    const Service<IStoreApplyService> applyService = _applyService;

    // The overlay covers the screen for as long as the purchase runs, and is closed on both the
    // successful and the failed path.
    const Ref<BlockingLoadingOverlay> blocking =
        co_await ui.OpenOverlayAsync<BlockingLoadingOverlay>({}, OpenType::Stack);
    analytics.Event(InAppAttempt{product->ProductId, ShopSourceType::MapOffer});
    std::exception_ptr failure;
    try {
        co_await Store().PurchaseAsync(product);
        PurchaseResult(product, ShopSourceType::MapOffer, PurchaseResultType::Success);
        co_await ui.CloseAsync(blocking);
        co_await applyService->ApplyAsync(product);
    } catch (...) {
        // C++ does not allow co_await inside a catch handler, so the exception is kept and dealt
        // with after it.
        failure = std::current_exception();
    }
    if (failure) {
        PurchaseResult(product, ShopSourceType::MapOffer, ShopExtensions::AsPurchaseResultType(failure));
        co_await ui.CloseAsync(blocking);
        ShopExtensions::ReportPurchaseFailure(ui, logger, failure, *product);
    }
    if (!IsAlive()) co_return;
    // UpdateAvailability returns early for a visible stand, so it is hidden first: if the product
    // is still on offer, the stand appears anew, and if a rollback has begun, it stays away until
    // that ends. A failed purchase comes through here as well.
    Hide();
    co_await UpdateAvailability();
}

void OfferBehaviour::PurchaseResult(const Shared<Product>& product, ShopSourceType source, PurchaseResultType result) {
    Analytics().Event(InAppResult{product->ProductId, source, result});
}

void OfferBehaviour::Hide() {
    _root->SetActive(false);
}

}  // namespace Borea
