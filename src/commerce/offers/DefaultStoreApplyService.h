/*
 * Declares the service that grants a bought product and settles what the ledger still owes.
 * ApplyAsync runs the private steps one after another, and ApplyUnclaimedAsync calls it for each
 * debt it manages to claim. The steps share no state through fields: each reads the latest user or
 * world from the services when it runs, so a change made by one is visible to the next.
 */
#pragma once

#include "commerce/offers/IStoreApplyService.h"
#include "framework/Framework.h"
#include "model/actions/UpdateType.h"
#include "model/collectables/CompositeCollectable.h"
#include "model/store/Purchase.h"
#include "model/store/StoreErrors.h"
#include "world/store/IStore.h"

namespace Tarnis {
class IAdPlacement;
class IAdsService;
class IAnalyticsService;
class ILoggerService;
class IStoreService;
class IUserService;
class IVeloraService;
class PurchaseLedger;
}  // namespace Tarnis

namespace Borea {

class IBoosterService;
class IBufferedStorageService;
class ICollectablesUiService;
class IExpeditionsService;
class IVirtualTimeService;
class IWorldService;

/// Grants what was bought, and reports the platform's purchases and all failures to analytics.
class DefaultStoreApplyService final : public Lifetime, public IStoreApplyService {
public:
    // Subscribes to the store's completions and failures, so reporting starts with construction
    // and needs no further call.
    DefaultStoreApplyService(IStoreService& store, IAnalyticsService& analytics, IAdsService& ads,
                             IBufferedStorageService& save, IWorldService& worlds, ILoggerService& logger,
                             IVeloraService& velora, IUserService& users, IVirtualTimeService& time,
                             IBoosterService& boosters, ICollectablesUiService& collectablesUi,
                             IExpeditionsService& expeditions, PurchaseLedger& ledger);

    Task<> ApplyAsync(Shared<Product> product) override;
    Task<> ApplyUnclaimedAsync(CancellationToken scene) override;

private:
    /// None for a product whose price is no advert.
    static Shared<IAdPlacement> AsPlacementUnsafe(const Shared<Product>& product);

    // The coroutines here take their arguments by value, since a reference could dangle once an
    // await suspends them.
    Task<> ChargeAdvertAsync(Shared<Product> product);
    Task<> WatchAsync(Shared<IAdPlacement> placement);
    Task<> RevokePurchaseAsync(Shared<Product> product);
    // True only while the user's purchases hold exactly one record of a product tagged Hard.
    bool HasFirstPurchaseBonus(const Shared<Product>& product) const;

    // Adds the gains, removes the costs, then settles the product's debt in the ledger.
    Task<> PersistAsync(Shared<Product> product, bool doubleBonus);
    Task<> UpdateInventoryAsync(WorldStore world, UpdateType update, CompositeCollectable collectables,
                                Shared<Product> product);
    Task<> ApplyPowerfulAsync(Shared<Product> product);
    Task<> TryApplyTripleOffer(Shared<Product> product);
    Task<> TryApplyThreeDaysOffer(Shared<Product> product);
    Task<> TryApplyExpeditionBonus(Shared<Product> product);
    /// Logs an error when there is none.
    WorldStore RunningWorld() const;

    Task<> OnPurchaseComplete(Shared<Purchase> purchase);
    void OnPurchaseFailed(const PurchaseException& exception);

    // References only, so each of these services must outlive this object.
    IStoreService& _store;
    IAnalyticsService& _analytics;
    IAdsService& _ads;
    IBufferedStorageService& _save;
    IWorldService& _worlds;
    ILoggerService& _logger;
    IVeloraService& _velora;
    IUserService& _users;
    IVirtualTimeService& _time;
    IBoosterService& _boosters;
    ICollectablesUiService& _collectablesUi;
    IExpeditionsService& _expeditions;
    PurchaseLedger& _ledger;
};

}  // namespace Borea
