/*
 * Fills the two offer columns, presents the entry offers one after another and carries out
 * purchases made from either. Refreshes are started by a premium change, by new user properties
 * and after a purchase; they can overlap, and the shared counter _offersRefresh decides whose
 * widgets stay. The entry offers form a chain in which the close of one overlay starts the next,
 * until the queue is empty or something is bought. Both ways of buying end in ApplyPurchase, which
 * keeps what it needs in locals because the HUD can be gone before the store answers.
 */
#include "base/Sequences.h"
#include "commerce/offers/IOffersService.h"
#include "commerce/offers/IOffersUiService.h"
#include "commerce/offers/IOffersView.h"
#include "commerce/offers/IStoreApplyService.h"
#include "commerce/shop/ShopContexts.h"
#include "engine/scene/Waits.h"
#include "framework/overlays/IUiService.h"
#include "framework/store/IStoreService.h"
#include "framework/velora/IVeloraService.h"
#include "model/analytics/CommerceEvents.h"
#include "model/analytics/IAnalyticsService.h"
#include "model/logger/ILoggerService.h"
#include "model/store/ProductExtensions.h"
#include "model/user/Properties.h"
#include "presentation/cutscenes/ICutscenesService.h"
#include "scene/hud/CoreDefaultUiBehaviour.h"
#include "ui/alerts/BlockingLoadingOverlay.h"
#include "world/boosters/IBoosterService.h"

namespace Borea {

void CoreDefaultUiBehaviour::FollowOffers() {
    _veloraService->PremiumChangedListener().Subscribe(this, [this] { return TryRefreshOffers(); });
}

// The columns follow the triple offer's window and the shop's opening; the user changes every second otherwise.
void CoreDefaultUiBehaviour::RefreshOffersOnChange(const Properties& properties) {
    // A missing OffersIndex counts as MinValue. The remembered time starts as an empty optional,
    // which differs from any date, so the first call refreshes the columns even when there is no
    // triple offer.
    const DateTime tripleOfferEndAt =
        properties.OffersIndex ? properties.OffersIndex->TripleOfferEndAt : DateTime::MinValue();
    if (_tripleOfferEndAt != tripleOfferEndAt) {
        // Stored before the refresh starts, so that the next update with the same time does not
        // start another.
        _tripleOfferEndAt = tripleOfferEndAt;
        TryRefreshOffers().Forget();
    }

    const bool shopEnabled = properties.ParamsIndex && properties.ParamsIndex->ShopEnabled;
    // Holds only when the shop goes from closed to open. On the first update with the shop open
    // the exchange returns false and sets the flag; on the next it returns true and nothing
    // happens. The assignment at the end resets the flag when the shop closes, so a later opening
    // counts again.
    if (shopEnabled && !std::exchange(_shopEnabled, true)) {
        if (Store().Available()) {
            TryRefreshOffers().Forget();
        } else {
            // Drops an earlier wait, so that one availability signal does not start several
            // refreshes.
            _storeAvailability.Dispose();
            _storeAvailability = Store().AvailableListener().Subscribe(this, [this] { return TryRefreshOffers(); });
        }
    }
    _shopEnabled = shopEnabled;
}

void CoreDefaultUiBehaviour::OnDisable() {
    _storeAvailability.Dispose();
}

// Takes a number, empties the columns before the first wait and then builds new widgets. If
// refresh 1 is still waiting when refresh 2 starts, _offersRefresh is 2 by the time 1 resumes, so
// 1 destroys its own widgets and leaves the columns to 2.
Task<> CoreDefaultUiBehaviour::TryRefreshOffers() {
    const Shared<Properties> properties = User().Latest()->Properties<Properties>();
    const bool shopEnabled = properties->ParamsIndex && properties->ParamsIndex->ShopEnabled;
    const int refresh = ++_offersRefresh;
    // These subscriptions belong to the widgets that are destroyed next.
    _offerSubscriptions.Clear();
    for (const Ref<SceneObject>& parent : {_rightOffersParent, _leftOffersParent}) {
        for (const Ref<SceneObject>& child : parent->Children()) child->Destroy();
    }
    _leftOffersParent->SetActive(shopEnabled);

    const std::vector<Ref<IOffersView>> left =
        co_await _offersService->RenderAsync(_leftOffersParent, DisplayType::Left);
    const std::vector<Ref<IOffersView>> right =
        co_await _offersService->RenderAsync(_rightOffersParent, DisplayType::Right);
    // A newer refresh has emptied the columns meanwhile and builds its own.
    if (refresh != _offersRefresh) {
        for (const auto* views : {&left, &right}) {
            for (const Ref<IOffersView>& view : *views) {
                if (view) view->Object()->Destroy();
            }
        }
        // The subscriptions are left alone here, since by now they belong to the newer refresh.
        co_return;
    }
    // Entries can be null. The display type is captured by value, because the handlers live on
    // after this call.
    const auto follow = [this](const std::vector<Ref<IOffersView>>& views, DisplayType displayType) {
        for (const Ref<IOffersView>& view : views) {
            if (!view) continue;
            _offerSubscriptions.Add(view->PurchaseListener().Subscribe(
                this, [this, displayType](const Shared<Product>& product) { OnOfferClick(product, displayType); }));
        }
    };
    follow(left, DisplayType::Left);
    follow(right, DisplayType::Right);
}

// The right column has no source of its own.
void CoreDefaultUiBehaviour::OnOfferClick(const Shared<Product>& product, DisplayType displayType) {
    // The overlay can outlast the HUD, so the callback holds a reference that it tests before use.
    const Ref<CoreDefaultUiBehaviour> self{this};
    _offersUiService
        ->ShowOfferOverlayAsync(OfferContext{product, displayType, AsStore()},
                                [self](const Shared<Product>& bought) {
                                    if (self) self->ApplyPurchase(bought, ShopSourceType::LeftOffer).Forget();
                                },
                                {})
        .Forget();
}

// While a cutscene plays, this looks again every EntryOfferDelay seconds. The three days reward is
// settled before the due offers are fetched, so the two do not compete for the screen.
Task<> CoreDefaultUiBehaviour::PresentEntryOffers(Callback onFinished) {
    while (_cutscenesService->PlayingProperty().Value()) co_await Delay(EntryOfferDelay);
    co_await _offersUiService->TryGiveThreeDaysOfferRewardAsync(AsStore());
    std::queue<Shared<Product>> due = co_await _offersService->PresentAsync(DisplayType::Entry);
    co_await PresentNextEntryOffer(std::make_shared<std::queue<Shared<Product>>>(std::move(due)),
                                   std::move(onFinished));
}

// Each offer follows the close of the one before; buying one ends the series.
Task<> CoreDefaultUiBehaviour::PresentNextEntryOffer(EntryQueue queue, Callback onFinished) {
    // A null queue means that an offer was bought, an empty one that all have been shown. Both end
    // the series and run onFinished, which is tested because calling an empty std::function
    // throws.
    if (!queue || queue->empty()) {
        if (onFinished) onFinished();
        co_return;
    }
    const Shared<Product> product = queue->front();
    // Removed before it is shown, so that neither a close nor a failure brings the same offer up
    // again. The product was copied out first, as front() gives a reference into the queue.
    queue->pop();
    const Ref<CoreDefaultUiBehaviour> self{this};
    // Both callbacks share this box, not just the queue. With offers A and B, buying A sets the
    // box to null, so the close of A finds no queue and B is not shown; closing A without buying
    // passes on the queue that holds B.
    const auto series = std::make_shared<EntryQueue>(queue);
    const Task<> shown = _offersUiService->ShowOfferOverlayAsync(
        OfferContext{product, DisplayType::Entry, AsStore()},
        [self, series](const Shared<Product>& bought) {
            *series = nullptr;
            if (self) self->ApplyPurchase(bought, ShopSourceType::EntryOffer).Forget();
        },
        [self, series, onFinished] {
            if (self) self->PresentNextEntryOffer(*series, onFinished).Forget();
        });
    // An offer that cannot be shown is passed over, so that what comes after the series still comes.
    if (const std::exception_ptr failure = co_await shown.Settled()) {
        Logger().Error(failure);
        co_await PresentNextEntryOffer(*series, std::move(onFinished));
    }
}

// Services, store and product are held by the coroutine itself, and self is tested after the
// waits. A purchase that was paid for is thus still applied when the HUD has been destroyed
// meanwhile.
Task<> CoreDefaultUiBehaviour::ApplyPurchase(Shared<Product> product, ShopSourceType sourceType) {
    const Ref<CoreDefaultUiBehaviour> self{this};
    IUiService& ui = Ui();
    ILoggerService& logger = Logger();
    IStoreService& store = Store();
    const Service<IStoreApplyService> apply = _applyService;
    const Service<IOffersUiService> offersUi = _offersUiService;
    IAnalyticsService& analytics = Analytics();
    const WorldStore worldStore = AsStore();

    const Ref<BlockingLoadingOverlay> blocking =
        co_await ui.OpenOverlayAsync<BlockingLoadingOverlay>({}, OpenType::Stack);
    analytics.Event(InAppAttempt{product->ProductId, sourceType});
    // Kept outside the handler because co_await is not allowed inside a catch block, and closing
    // the loading overlay has to be awaited.
    std::exception_ptr failure;
    try {
        co_await store.PurchaseAsync(product);
        if (self) {
            self->PurchaseResult(product, sourceType, PurchaseResultType::Success);
        } else {
            analytics.Event(InAppResult{product->ProductId, sourceType, PurchaseResultType::Success});
        }
        co_await ui.CloseAsync(blocking);
        co_await apply->ApplyAsync(product);
        co_await offersUi->TryGiveThreeDaysOfferRewardAsync(worldStore);
        if (self) co_await self->TryRefreshOffers();
        if (self) self->RefreshBooster(product);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure) co_return;
    // Reported also when the HUD has gone meanwhile.
    analytics.Event(InAppResult{product->ProductId, sourceType, ShopExtensions::AsPurchaseResultType(failure)});
    co_await ui.CloseAsync(blocking);
    ShopExtensions::ReportPurchaseFailure(ui, logger, failure, *product);
}

void CoreDefaultUiBehaviour::PurchaseResult(const Shared<Product>& product, ShopSourceType sourceType,
                                            PurchaseResultType resultType) {
    Analytics().Event(InAppResult{product->ProductId, sourceType, resultType});
}

// Enables the speed booster after a purchase that contains PotionSpeed, unless it is enabled
// already. Other products leave it alone.
void CoreDefaultUiBehaviour::RefreshBooster(const Shared<Product>& product) {
    if (ProductExtensions::AsSatchel(product).Collectables.Safe(CollectableType::PotionSpeed) <= 0) return;
    if (!_boosterService->Enabled(BoosterType::Speed)) _boosterService->SetEnabled(BoosterType::Speed);
}

}  // namespace Borea
