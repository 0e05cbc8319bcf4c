/*
 * Carries out a purchase in a fixed order: the advert is charged first, then come the inventory,
 * the booster, the offer records, the expedition bonus, the reward show and the save. A failed
 * advert takes the purchase record back and throws before anything is granted. ApplyUnclaimedAsync
 * sends purchases still owed in the ledger down the same path. The two store listeners stand apart
 * from this and only report to analytics.
 */
#include "commerce/offers/DefaultStoreApplyService.h"

#include "base/Sequences.h"
#include "commerce/ads/ProductPlacement.h"
#include "commerce/offers/OffersIndexUpdate.h"
#include "framework/ads/IAdsService.h"
#include "framework/storage/PurchaseLedger.h"
#include "framework/store/IStoreService.h"
#include "framework/velora/IVeloraService.h"
#include "model/actions/CharacterActions.h"
#include "model/analytics/CommerceEvents.h"
#include "model/logger/ILoggerService.h"
#include "model/store/ProductExtensions.h"
#include "model/user/Properties.h"
#include "model/world/World.h"
#include "ui/collectables/ICollectablesUiService.h"
#include "world/IExpeditionsService.h"
#include "world/IWorldService.h"
#include "world/boosters/IBoosterService.h"
#include "world/time/IVirtualTimeService.h"

namespace Borea {
namespace {

// Doubling adds the contents to themselves, so 100 of a currency becomes 200. The inventory update
// and the reward show both use this, which keeps the amount shown equal to the amount granted.
CompositeCollectable GainsOf(const Shared<Product>& product, bool doubled) {
    const CompositeCollectable contents = ProductExtensions::AsSatchel(product).Collectables;
    return doubled ? contents.Increase(contents) : contents;
}

}  // namespace

DefaultStoreApplyService::DefaultStoreApplyService(IStoreService& store, IAnalyticsService& analytics, IAdsService& ads,
                                                   IBufferedStorageService& save, IWorldService& worlds,
                                                   ILoggerService& logger, IVeloraService& velora, IUserService& users,
                                                   IVirtualTimeService& time, IBoosterService& boosters,
                                                   ICollectablesUiService& collectablesUi,
                                                   IExpeditionsService& expeditions, PurchaseLedger& ledger)
    : _store(store),
      _analytics(analytics),
      _ads(ads),
      _save(save),
      _worlds(worlds),
      _logger(logger),
      _velora(velora),
      _users(users),
      _time(time),
      _boosters(boosters),
      _collectablesUi(collectablesUi),
      _expeditions(expeditions),
      _ledger(ledger) {
    _store.CompleteListener().Subscribe(this, &DefaultStoreApplyService::OnPurchaseComplete);
    _store.ExceptionListener().Subscribe(this, &DefaultStoreApplyService::OnPurchaseFailed);
}

Task<> DefaultStoreApplyService::ApplyAsync(Shared<Product> product) {
    const bool hasNoAds = Contains(ProductExtensions::AsSatchel(product).Specials, SpecialType::NoAds);
    // Must stay ahead of every grant: when the advert fails, the exception leaves from here with
    // nothing handed out.
    co_await ChargeAdvertAsync(product);

    // Worked out once and kept, because a further purchase recorded during the awaits below would
    // change the count and make the show disagree with the grant.
    const bool firstPurchaseBonus = HasFirstPurchaseBonus(product);
    co_await PersistAsync(product, firstPurchaseBonus);
    co_await ApplyPowerfulAsync(product);
    co_await TryApplyTripleOffer(product);
    co_await TryApplyThreeDaysOffer(product);
    co_await TryApplyExpeditionBonus(product);

    // The show is no part of the deal: whatever becomes of it, the rest is due.
    const Task<> show = _collectablesUi.AppendAsync(GainsOf(product, firstPurchaseBonus));
    // Settled hands the failure back as a value instead of throwing it, so the steps below still
    // run. Only a Failed status is logged.
    const std::exception_ptr failure = co_await show.Settled();
    if (show.Status() == TaskStatus::Failed) _logger.Error(failure);

    if (hasNoAds) _velora.EnablePremium();
    // Comes last, so that the save is requested after all the changes above.
    _save.Persist();
}

Task<> DefaultStoreApplyService::ApplyUnclaimedAsync(CancellationToken scene) {
    while (true) {
        // Taken before the ledger is read. A delivery that arrives during the awaits in the loop
        // then still ends the wait below, and the ledger is read again.
        const Task<Shared<Purchase>> nextDelivery = _store.CompleteListener().FirstAsync(scene);
        for (const PurchaseLedger::Debt& debt : _ledger.Unclaimed()) {
            const List<Product> catalogue = co_await _store.ListAsync(Share(EmptyFilter{}));
            // The scene may have ended while the catalogue was loading, and a debt claimed after
            // that would be applied with no scene to receive it.
            scene.ThrowIfCancellationRequested();
            // A product that has left the catalogue stays owed, in case it returns.
            const Shared<Product> product = FirstOrDefault(catalogue, Where(&Product::ProductId, debt.ProductId));
            // The claim is tried only once the product is found, and only a successful claim
            // applies it, so one transaction is not granted twice. The task is not awaited, which
            // keeps a slow advert or show from holding up the next debt.
            if (product && _ledger.Claim(debt.TransactionId)) ApplyAsync(product).Forget();
        }
        // The loop has no exit of its own: cancelling the token ends it, by an exception from here
        // or from the check above.
        co_await nextDelivery;
    }
}

Shared<IAdPlacement> DefaultStoreApplyService::AsPlacementUnsafe(const Shared<Product>& product) {
    return ProductPlacementOf(*product);
}

// A product without a placement passes at once. Otherwise the record is taken back first and the
// original error thrown on afterwards, so the caller can still tell an unavailable advert from an
// unwatched one.
Task<> DefaultStoreApplyService::ChargeAdvertAsync(Shared<Product> product) {
    const Shared<IAdPlacement> placement = AsPlacementUnsafe(product);
    if (!placement) co_return;
    if (const std::exception_ptr failure = co_await WatchAsync(placement).Settled()) {
        co_await RevokePurchaseAsync(product);
        std::rethrow_exception(failure);
    }
}

Task<> DefaultStoreApplyService::WatchAsync(Shared<IAdPlacement> placement) {
    if (!_ads.Available(*placement)) {
        throw AdvertUnavailableError(placement->Name() + " is not currently available.");
    }
    if (!co_await _ads.RewardedAsync(*placement)) {
        throw AdvertNotWatchedError(placement->Name() + " was not watched to the end.");
    }
}

// A purchase that was never paid for must not use up the product's stock or start its rollback.
Task<> DefaultStoreApplyService::RevokePurchaseAsync(Shared<Product> product) {
    Properties::Builder next{*_users.Latest()->Properties<Properties>()};
    // The last record for this product is the one just made. With purchases A, B, A and an unpaid
    // A, the earlier A must stay, so the removal below compares records and not product ids.
    const Shared<Purchase> unpaid = LastOrDefault(next.Purchases, Where(&Purchase::ProductId, product->ProductId));
    next.Purchases = next.Purchases.Without([&](const Shared<Purchase>& purchase) { return purchase == unpaid; });
    co_await _users.UpdateAsync(next.Build());
}

// This purchase is recorded already, so the first one is the only one.
bool DefaultStoreApplyService::HasFirstPurchaseBonus(const Shared<Product>& product) const {
    // Relies on the store having recorded the purchase before ApplyAsync runs. A count of 1 gives
    // the bonus, and a repeat purchase counts 2 and gets none.
    const List<Purchase> purchases = _users.Latest()->Properties<Properties>()->Purchases;
    return ProductExtensions::Has(product, {TagType::Hard}) &&
           CountIf(purchases, Where(&Purchase::ProductId, product->ProductId)) == 1;
}

Task<> DefaultStoreApplyService::PersistAsync(Shared<Product> product, bool doubleBonus) {
    const WorldStore world = RunningWorld();
    if (!world) co_return;
    const CompositeCollectable costs = ProductExtensions::AsSubtract(product).Collectables;
    // Only the gains are doubled; the costs are taken once, bonus or not.
    co_await UpdateInventoryAsync(world, UpdateType::Add, GainsOf(product, doubleBonus), product);
    co_await UpdateInventoryAsync(world, UpdateType::Remove, costs, product);
    // Settled after both updates, so the debt stays in the ledger until the goods are in the
    // inventory. Without a world the method returns before this.
    _ledger.Settle(product->ProductId);
}

// Sends one action per collectable, because the inventory it belongs to follows from its own type.
Task<> DefaultStoreApplyService::UpdateInventoryAsync(WorldStore world, UpdateType update,
                                                      CompositeCollectable collectables, Shared<Product> product) {
    for (const Shared<Collectable>& collectable : collectables) {
        const InventoryType inventory = AsInventoryType(collectable->Type);
        const InventoryUpdated action{inventory, update, ResourceSourceType::Store, {collectable}, product};
        world->Dispatch(action);
        // An expedition's world is never saved, so its currencies change at home too.
        if (inventory != InventoryType::World || world->State()->Type != WorldType::Temporary) continue;
        // Reached only for world currencies during an expedition. The same action is repeated on
        // the home world, which is then persisted at once.
        const WorldStore home = co_await _worlds.GetStoreAsync({});
        home->Dispatch(action);
        co_await _worlds.PersistAsync(home->State());
    }
}

// The product's pickaxe days set the booster's length, so 3 days append 72 hours. Nothing is
// appended without a running world.
Task<> DefaultStoreApplyService::ApplyPowerfulAsync(Shared<Product> product) {
    if (!RunningWorld()) co_return;
    _boosters.Append(TimeSpan::FromDays(ProductExtensions::AsPickaxeDays(product)), BoosterType::Powerful);
}

Task<> DefaultStoreApplyService::TryApplyTripleOffer(Shared<Product> product) {
    if (!ProductExtensions::Has(product, {TagType::Triple})) return {};
    // Setting the end to the present moment closes the offer as soon as it is bought.
    return UpdateOffersIndexAsync(_users, [&](OffersIndex& offers) { offers.TripleOfferEndAt = _time.Current(); });
}

Task<> DefaultStoreApplyService::TryApplyThreeDaysOffer(Shared<Product> product) {
    if (ProductExtensions::OfferType(product) != OfferType::ThreeDays1) return {};
    return UpdateOffersIndexAsync(_users, [&](OffersIndex& offers) {
        // Replaces any earlier record whole, so a new purchase starts again from its own date. The
        // index of -1 stands before the first reward, index 0. DefaultOffersService reads this
        // record to keep the offer in its columns.
        offers.ThreeDaysOffer = Share(ThreeDaysOfferIndex{.PurchasedAt = _time.Current(), .LastRewardIndex = -1});
    });
}

// Both the Expedition tag and a bonus other than zero are needed; otherwise an empty task is
// returned and the service is not called.
Task<> DefaultStoreApplyService::TryApplyExpeditionBonus(Shared<Product> product) {
    const float bonus = ProductExtensions::Bonus(product);
    if (!ProductExtensions::Has(product, {TagType::Expedition}) || bonus == 0) return {};
    return _expeditions.AppendBonusAsync(bonus, TimeSpan::FromDays(ProductExtensions::Days(product)));
}

WorldStore DefaultStoreApplyService::RunningWorld() const {
    WorldStore world = _worlds.LatestInflateUnsafe();
    if (!world) _logger.Error("[Store]: Can't persist purchase without a world.");
    // May be null even after the log entry, so callers must test it.
    return world;
}

Task<> DefaultStoreApplyService::OnPurchaseComplete(Shared<Purchase> purchase) {
    const List<Product> catalogue = co_await _store.ListAsync(Share(EmptyFilter{}));
    const Shared<Product> product = FirstOrDefault(catalogue, Where(&Product::ProductId, purchase->ProductId));
    // The product is null in the event when the catalogue no longer lists the id. Nothing is
    // granted here.
    _analytics.Event(PurchaseComplete{purchase->ProductId, product});
}

void DefaultStoreApplyService::OnPurchaseFailed(const PurchaseException& exception) {
    // No product id is taken from the exception, so the event carries a fixed word in its place.
    _analytics.Event(PurchaseFailed{"unknown", exception.what()});
}

}  // namespace Borea
