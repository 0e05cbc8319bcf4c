/*
 * Watches how many interstitials the user has seen, puts up the no-ads offer at set counts, runs
 * the purchase behind it and restores one bought earlier. User updates enter through
 * OnUserUpdated, pass the due check and end in ShowNoAdsOffer, whose callback starts
 * ApplyPurchase. The restore is a separate path, started when a city opens: it reads the purchases
 * recorded on the user, then lets the HUD go on to its entry offer and notices. Both paths suspend
 * on services, so the behaviour may be gone when they resume.
 */
#include "base/Format.h"
#include "base/Sequences.h"
#include "commerce/offers/IOffersUiService.h"
#include "commerce/offers/IStoreApplyService.h"
#include "commerce/shop/ShopContexts.h"
#include "commerce/store/StoreExtensions.h"
#include "engine/scene/Waits.h"
#include "engine/ui/widgets/PerformanceGraph.h"
#include "framework/overlays/IUiService.h"
#include "framework/params/IParamsService.h"
#include "framework/store/IFilter.h"
#include "framework/store/IStoreService.h"
#include "framework/velora/IVeloraService.h"
#include "model/analytics/CommerceEvents.h"
#include "model/common/RecordChanges.h"
#include "model/logger/ILoggerService.h"
#include "model/params/ParamsWrapper.h"
#include "model/serialize/ISerializeService.h"
#include "model/store/ProductExtensions.h"
#include "model/user/IUserService.h"
#include "model/user/Properties.h"
#include "presentation/story/DialogOverlay.h"
#include "scene/core/CoreBehaviour.h"
#include "scene/core/NoAdsOffer.h"
#include "scene/hud/CoreDefaultUiBehaviour.h"
#include "ui/alerts/BlockingLoadingOverlay.h"

namespace Borea {
namespace {

/// Every purchase made here counts for the no-ads offer, also one made on the expedition result screen.
void PurchaseResult(IAnalyticsService& analytics, const Product& product, PurchaseResultType result) {
    analytics.Event(InAppResult{product.ProductId, ShopSourceType::NoAdsOffer, result});
}

}  // namespace

void CoreBehaviour::OnUserUpdated(const Shared<IReadOnlyUser>& user) {
    if (!user) return;
    const Shared<Properties> properties = user->Properties<Properties>();
    // Stands ahead of the counter check, which returns early, so the graph follows a settings
    // change even when the count is the same.
    if (_perfGraph) _perfGraph->SetEnabled(OrBlank(properties->DevelopSettings).PerfGraphEnabled);
    const int counter = properties->InterstitialsCounter;
    // User updates also arrive for unrelated changes. Without this return, such an update would
    // raise the offer again for as long as the count is a due one.
    if (counter == _interstitialsCount) return;
    _interstitialsCount = counter;
    OnInterstitialsCountChanged(counter).Forget();
}

Task<> CoreBehaviour::OnInterstitialsCountChanged(int counter) {
    // While the stored count is 0, the incoming one only becomes the baseline. A first count of 12
    // raises no offer, and the following 13 is the first to be checked.
    if (_lastInterstitialsCount == 0) {
        _lastInterstitialsCount = counter;
        co_return;
    }
    _lastInterstitialsCount = counter;
    const auto& values = *CurrentParams()->Values->Default;
    // With 3 as the first count and a frequency of 2, counts 3, 5 and 7 are due; 4 leaves a
    // remainder of 1 and is passed over.
    const bool due =
        IsNoAdsOfferDue(counter, values.NoAdOfferAfterInterstitialCount, values.NoAdOfferAfterInterstitialFrequency);
    if (due) co_await ShowNoAdsOffer();
}

// The offer follows an advert, which may have come of itself; a talk that is on is heard out first.
Task<> CoreBehaviour::ShowNoAdsOffer() {
    const List<Product> products = co_await Store().ListAsync(std::vector<std::string>{"ads", "offer"});
    // The scene can close while the store answers, and an empty list would leave `products[0]`
    // below without an element.
    if (!IsAlive() || products.empty()) co_return;
    co_await WaitUntil([this] { return !IsTalkOpen(Ui()); }, DestroyToken());
    // Only the first listed product is offered. The callback starts the purchase and returns at
    // once, so the overlay does not wait for it.
    co_await _offersUiService->ShowOfferOverlayAsync(
        OfferContext{.Product = products[0], .Type = DisplayType::Entry, .Store = _worldStore},
        [this](const Shared<Product>& product) { ApplyPurchase(product).Forget(); }, {});
}

Task<> CoreBehaviour::ApplyPurchase(Shared<Product> product) {
    // Everything the purchase needs is fetched before the first suspension; the steps after it use
    // these locals and the product, not the members of a behaviour that may be destroyed
    // meanwhile.
    IUiService& ui = Ui();
    IStoreService& store = Store();
    const Service<IStoreApplyService> applyService = _storeApplyService;
    IAnalyticsService& analytics = Analytics();
    ILoggerService& logger = Logger();

    const Ref<BlockingLoadingOverlay> blocking =
        co_await ui.OpenOverlayAsync<BlockingLoadingOverlay>({}, OpenType::Stack);
    analytics.Event(InAppAttempt{product->ProductId, ShopSourceType::NoAdsOffer});
    std::exception_ptr failure;
    try {
        // Success is reported as soon as the purchase returns, and the blocking overlay is closed
        // before the product is applied.
        co_await store.PurchaseAsync(product);
        PurchaseResult(analytics, *product, PurchaseResultType::Success);
        co_await ui.CloseAsync(blocking);
        co_await applyService->ApplyAsync(product);
    } catch (...) {
        // C++ allows no co_await inside a catch handler, so the exception is kept and dealt with
        // after the block, where closing the overlay can be awaited.
        failure = std::current_exception();
    }
    if (!failure) co_return;
    PurchaseResult(analytics, *product, ShopExtensions::AsPurchaseResultType(failure));
    co_await ui.CloseAsync(blocking);
    ShopExtensions::ReportPurchaseFailure(ui, logger, failure, *product);
}

Task<> CoreBehaviour::TryRestoreNoAdsAsync() {
    Logger().Debug("[Core]: Restoring purchases...");
    const List<Product> catalogue = co_await Store().ListAsync(Share(EmptyFilter{}));
    if (!IsAlive()) co_return;
    // The store supplies only the catalogue; what was bought comes from the user's own record. No
    // user, or no recorded purchases, gives an empty list and so no restore.
    const Shared<IReadOnlyUser> user = User().Latest();
    const List<Purchase> purchases = user && user->Properties<Properties>()->Purchases.IsPresent()
                                         ? user->Properties<Properties>()->Purchases
                                         : List<Purchase>::Empty();
    IVeloraService& velora = *_veloraService;
    Logger().Debug("[Core]: " + Serialize().AsStringUnsafe(purchases));
    Logger().Debug(Format("[Core]: Velora, PremiumEnabled: {0}", velora.PremiumEnabled()));

    bool restored = false;
    for (const Shared<Purchase>& purchase : purchases) {
        const auto product = FirstOrDefault(catalogue, Where(&Product::ProductId, purchase->ProductId));
        // A purchase whose product is no longer in the catalogue cannot be examined for its
        // specials and is passed over.
        if (!product) continue;
        if (Contains(ProductExtensions::AsSatchel(product).Specials, SpecialType::NoAds)) {
            restored = true;
            break;
        }
    }
    Logger().Debug(Format("[Restore]: No Ads Restored: {0}", restored));
    // Premium is only ever switched on here: finding no matching purchase leaves the service as it
    // was.
    if (restored) velora.EnablePremium();
}

Task<> CoreBehaviour::PresentAfterRestoreAsync() {
    // A failed restore is logged and goes no further, so the entry offer and the notices still get
    // their turn.
    try {
        co_await TryRestoreNoAdsAsync();
    } catch (...) {
        Logger().Error(std::current_exception());
    }
    if (!IsAlive()) co_return;
    // The steps are chained by callbacks: entry offer, coming-soon notice, then leave for in-game
    // notifications. The lambdas hold the HUD itself, not this behaviour.
    _defaultUi->TryPresentEntryOffer([hud = _defaultUi] {
        hud->PresentComingSoonOnStart([hud] { hud->AllowInGameNotificationsPresent(); }).Forget();
    });
}

}  // namespace Borea
