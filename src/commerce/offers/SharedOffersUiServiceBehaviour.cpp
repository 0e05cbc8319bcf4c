/*
 * Chooses offer templates and themes, opens the offer screens, and pays out the days of the
 * three-days offer. A screen only emits the chosen product: ApplyPurchase buys it when
 * ShowTripleOfferAsync or TryShowOfferAsync opened the screen, while ShowOfferOverlayAsync leaves
 * that to its caller's callback. Payouts run apart from purchases: a guard admits one at a time,
 * then due days are summed, progress is stored, goods are dispatched, the save is written and the
 * reward screen opens. The services must have been handed over before these flows start.
 */
#include "commerce/offers/SharedOffersUiServiceBehaviour.h"

#include "base/Sequences.h"
#include "commerce/offers/IStoreApplyService.h"
#include "commerce/offers/OffersIndexUpdate.h"
#include "commerce/offers/screens/OfferOverlay.h"
#include "commerce/offers/screens/ThreeDaysOfferOverlay.h"
#include "commerce/offers/screens/TripleOfferOverlay.h"
#include "commerce/shop/ShopContexts.h"
#include "commerce/store/StoreExtensions.h"
#include "engine/scene/Fields.h"
#include "framework/overlays/IUiService.h"
#include "framework/params/IParamsService.h"
#include "framework/storage/IBufferedStorageService.h"
#include "framework/store/IStoreService.h"
#include "model/actions/Actions.h"
#include "model/analytics/CommerceEvents.h"
#include "model/logger/ILoggerService.h"
#include "model/params/ParamsWrapper.h"
#include "model/store/ProductExtensions.h"
#include "model/user/IUserService.h"
#include "model/user/Properties.h"
#include "ui/alerts/BlockingLoadingOverlay.h"
#include "ui/overlays/RewardOverlay.h"
#include "world/IWorldService.h"
#include "world/boosters/IBoosterService.h"
#include "world/time/IVirtualTimeService.h"

namespace Borea {
namespace {

using ProductCallback = std::function<void(const Shared<Product>&)>;

/// A bag in which a later item of a kind replaces an earlier one.
CompositeCollectable DayRewards(const Shared<Product>& product, int day) {
    return CompositeCollectable(ProductExtensions::CustomRewardsAtIndex(product, day));
}

// Picks the goods of one inventory out of the bag, since an InventoryUpdated message names a
// single inventory. The result is empty when the bag has none of that kind.
List<Collectable> PartOf(const CompositeCollectable& rewards, InventoryType inventory) {
    return List<Collectable>(
        Filter(rewards, [&](const Shared<Collectable>& each) { return AsInventoryType(each->Type) == inventory; }));
}

/// Hands what a screen emits to the callback, for as long as the screen lives.
template <class TOverlay>
void Follow(const Ref<TOverlay>& overlay, const ProductCallback& purchaseCallback,
            const std::function<void()>& closeCallback) {
    // An open that gave no screen leaves nothing to follow.
    if (!overlay) return;
    // Calling an empty std::function throws, so each callback is tested before it is subscribed.
    // The lambdas copy the callbacks, because the references end with the caller while the screen
    // lives on.
    if (purchaseCallback) {
        overlay->PurchaseListener().Subscribe(&*overlay,
                                              [purchaseCallback](const Shared<Product>& p) { purchaseCallback(p); });
    }
    if (closeCallback) overlay->CloseListener().Subscribe(&*overlay, [closeCallback] { closeCallback(); });
}

}  // namespace

void SharedOffersUiServiceBehaviour::Describe(Fields& field) {
    field("defaultButton", _defaultButton);
    field("tripleButton", _tripleButton);
    field("threeDaysButton", _threeDaysButton);
    field("defaultCell", _defaultCell);
    field("themes", _themes);
    field("defaultTheme", _defaultTheme);
}

void SharedOffersUiServiceBehaviour::Awake() {
    BecomeInstance(*this);
}

// A type without a button of its own gets the default one, so a new offer type needs no change
// here to be drawn.
Template SharedOffersUiServiceBehaviour::Button(OfferType type) const {
    if (type == OfferType::ThreeDays1) return _threeDaysButton;
    if (type == OfferType::Triple1) return _tripleButton;
    return _defaultButton;
}

Template SharedOffersUiServiceBehaviour::Cell(OfferType) const {
    return _defaultCell;
}

// The first entry of the type wins if the list holds duplicates. Both a missing entry and an entry
// without a theme fall back to the default, so callers need no empty case.
Borea::OfferTheme SharedOffersUiServiceBehaviour::OfferTheme(OfferThemeType type) const {
    const auto item = std::ranges::find(_themes, type, &OfferThemeItem::ThemeType);
    if (item == _themes.end() || !item->OfferTheme) return _defaultTheme;
    return *item->OfferTheme;
}

// The offer can be had until its stored end, then pauses for the rollback hours, then can be had
// again. The store is asked first, as a wrong product count rules the offer out whatever the times
// say.
Task<bool> SharedOffersUiServiceBehaviour::TripleOfferAvailableAsync() {
    const Service<IContext> context = _context;
    const Service<IVirtualTimeService> time = _timeService;
    const List<Product> triple = co_await StoreExtensions::ListAsync(context->Store(), {TagType::Triple});
    if (static_cast<int>(triple.size()) != TripleOfferProducts) co_return false;

    const Shared<OffersIndex> state = context->User().Latest()->Properties<Properties>()->OffersIndex;
    // Without stored state there is no end time to count a pause from.
    if (!state) co_return true;
    const DateTime now = time->Current();
    if (now < state->TripleOfferEndAt) co_return true;
    const float rollback = context->Params().Current<ParamsWrapper>()->Values->Default->TripleOfferRollbackHours;
    // With an end at 12:00 and a rollback of 24 hours, 11:59 is available by the test above, 12:00
    // is not, and 12:00 on the next day is again.
    co_return now >= state->TripleOfferEndAt + TimeSpan::FromHours(rollback);
}

// Ends quietly when the offer is not available. Otherwise the task ends once the screen is open
// and followed; it does not wait for a choice or a purchase.
Task<> SharedOffersUiServiceBehaviour::ShowTripleOfferAsync(ShopSourceType source) {
    const Ref<SharedOffersUiServiceBehaviour> self{this};
    const Service<IContext> context = _context;
    if (!co_await TripleOfferAvailableAsync()) co_return;
    // The world is read after the availability check has finished, so the screen gets the one
    // current at opening.
    const Ref<TripleOfferOverlay> overlay = co_await context->Ui().OpenOverlayAsync<TripleOfferOverlay>(
        TripleOfferOverlayContext{_worldService->LatestInflateUnsafe()}, OpenType::Stack);
    // The purchase starts as a task of its own that nobody awaits, so ApplyPurchase has to deal
    // with purchase failures itself.
    Follow(overlay, [self, source](const Shared<Product>& product) { self->ApplyPurchase(product, source).Forget(); },
           {});
}

// Takes the first product tagged as an offer that has the asked type, and shows nothing if there
// is none. The source goes only into the analytics of a later purchase.
Task<> SharedOffersUiServiceBehaviour::TryShowOfferAsync(OfferType offerType, ShopSourceType source, WorldStore) {
    const Ref<SharedOffersUiServiceBehaviour> self{this};
    const Service<IContext> context = _context;
    const List<Product> offers = co_await StoreExtensions::ListAsync(context->Store(), {TagType::Offer});
    const Shared<Product> product = FirstOrDefault(
        offers, [offerType](const Shared<Product>& each) { return ProductExtensions::OfferType(each) == offerType; });
    if (!product) co_return;
    const Ref<OfferOverlay> overlay = co_await context->Ui().OpenOverlayAsync<OfferOverlay>(
        OfferOverlayContext{product, DisplayType::Entry}, OpenType::Stack);
    Follow(overlay, [self, source](const Shared<Product>& bought) { self->ApplyPurchase(bought, source).Forget(); },
           {});
}

// The arguments are taken by value because the coroutine still needs them after its first wait,
// when the caller's own may be gone.
Task<> SharedOffersUiServiceBehaviour::ShowOfferOverlayAsync(
    OfferContext offerContext, std::function<void(const Shared<Product>&)> purchaseCallback,
    std::function<void()> closeCallback) {
    IUiService& ui = _context->Ui();
    // The product's own type picks the screen. The triple screen gets only the world store, as it
    // is not built around one product; the three-days screen gets the whole context, since it
    // later pays into that store.
    switch (ProductExtensions::OfferType(offerContext.Product)) {
        case OfferType::Triple1: {
            const auto overlay = co_await ui.OpenOverlayAsync<TripleOfferOverlay>(
                TripleOfferOverlayContext{offerContext.Store}, OpenType::Stack);
            Follow(overlay, purchaseCallback, closeCallback);
            break;
        }
        case OfferType::ThreeDays1: {
            const auto overlay = co_await ui.OpenOverlayAsync<ThreeDaysOfferOverlay>(offerContext, OpenType::Stack);
            Follow(overlay, purchaseCallback, closeCallback);
            break;
        }
        default: {
            const auto overlay = co_await ui.OpenOverlayAsync<OfferOverlay>(
                OfferOverlayContext{offerContext.Product, offerContext.Type}, OpenType::Stack);
            Follow(overlay, purchaseCallback, closeCallback);
            break;
        }
    }
}

// The service outlives every screen, so the flow goes on whatever closes meanwhile.
Task<> SharedOffersUiServiceBehaviour::ApplyPurchase(Shared<Product> product, ShopSourceType source) {
    const Service<IContext> context = _context;
    const Service<IStoreApplyService> apply = _applyService;
    IUiService& ui = context->Ui();
    // The wait screen is up before the attempt is recorded and the store is called, so it covers
    // the whole purchase.
    const Ref<BlockingLoadingOverlay> blocking =
        co_await ui.OpenOverlayAsync<BlockingLoadingOverlay>({}, OpenType::Stack);
    context->Analytics().Event(InAppAttempt{product->ProductId, source});

    // C++ forbids co_await inside a catch handler. The exception is therefore kept here, and the
    // closing of the wait screen and the report follow after the block.
    std::exception_ptr failure;
    try {
        co_await context->Store().PurchaseAsync(product);
        context->Analytics().Event(InAppResult{product->ProductId, source, PurchaseResultType::Success});
        co_await ui.CloseAsync(blocking);
        // Reached only if the purchase did not throw, so a failed or cancelled purchase hands over
        // nothing.
        co_await apply->ApplyAsync(product);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure) co_return;
    context->Analytics().Event(InAppResult{product->ProductId, source, ShopExtensions::AsPurchaseResultType(failure)});
    // The wait screen is closed first, so that the failure is not reported while it still stands.
    co_await ui.CloseAsync(blocking);
    ShopExtensions::ReportPurchaseFailure(ui, context->Logger(), failure, *product);
}

// Lists the catalogue without a tag, unlike TryShowOfferAsync, so a buyer's remaining days can
// still be found once the offer tag is gone. Null means that the catalogue has no such product.
Task<Shared<Product>> SharedOffersUiServiceBehaviour::ThreeDaysOfferAsync() {
    const List<Product> catalogue = co_await _context->Store().ListAsync(Share(EmptyFilter{}));
    co_return FirstOrDefault(catalogue, [](const Shared<Product>& product) {
        return ProductExtensions::OfferType(product) == OfferType::ThreeDays1;
    });
}

// Admits one hand-out at a time. A call made while another runs returns at once and is not queued.
Task<> SharedOffersUiServiceBehaviour::TryGiveThreeDaysOfferRewardAsync(WorldStore worldImpl) {
    // The second caller would read the progress before the first has stored it.
    if (_isGivingRewards) co_return;
    // Set before the first wait, so no other call can come in between the test and the set while
    // this one is suspended.
    _isGivingRewards = true;
    const Ref<SharedOffersUiServiceBehaviour> self{this};
    // Settled gives the exception back as a value, so the flag is cleared on success and failure
    // alike before the rethrow. A flag left set would block later payouts.
    const std::exception_ptr failure = co_await GiveThreeDaysOfferRewardAsync(std::move(worldImpl)).Settled();
    // The component may have gone during the wait, so it is checked before its flag is written.
    if (self) self->_isGivingRewards = false;
    if (failure) std::rethrow_exception(failure);
}

// The goods go into the world together with the progress, and the save is written before the screen shows them: a
// player who quits on the reward screen keeps what was paid.
Task<> SharedOffersUiServiceBehaviour::GiveThreeDaysOfferRewardAsync(WorldStore worldImpl) {
    const Service<IContext> context = _context;
    const Service<IVirtualTimeService> time = _timeService;
    const Service<IBufferedStorageService> storage = _storage;
    const int dayMinutes = context->Params().Current<ParamsWrapper>()->Values->Default->ThreeDaysOfferDayMinutes;
    const Shared<OffersIndex> index = context->User().Latest()->Properties<Properties>()->OffersIndex;
    const Shared<ThreeDaysOfferIndex> offer = index ? index->ThreeDaysOffer : nullptr;
    // Nothing bought, or all days paid.
    if (!offer || offer->Completed) co_return;
    // The goods go into the world: without one, a day stays due for a caller that has it, rather than paid for nothing.
    if (!worldImpl) {
        context->Logger().Warning("[SharedOffersUiService]: the days of the offer wait for a world to be paid into");
        co_return;
    }

    // Without the offer in the store its days' goods are not known: they stay due, rather than be marked paid with
    // nothing handed over.
    const Shared<Product> product = co_await ThreeDaysOfferAsync();
    if (!product) {
        context->Logger().Warning(
            "[SharedOffersUiService]: the days of the offer wait for the offer to be in the store");
        co_return;
    }
    CompositeCollectable rewards;
    int last = offer->LastRewardIndex;
    for (int day = 0; day < ThreeDaysOfferRewards; ++day) {
        // With 1440 minutes to a day and a purchase on Monday at 10:00, day 0 is due at once, day
        // 1 on Tuesday at 10:00 and day 2 on Wednesday at 10:00.
        const DateTime dueAt = offer->PurchasedAt + TimeSpan::FromMinutes(static_cast<double>(day) * dayMinutes);
        // Skips paid days and those not yet passed. The comparison is strict: at the due instant
        // itself a day is not paid, which ThreeDaysOfferOverlay::OnCellExpired allows for.
        if (day <= offer->LastRewardIndex || !(time->Current() > dueAt)) continue;
        rewards = rewards.Increase(DayRewards(product, day));
        // Missed days are caught up in one go: with LastRewardIndex 0 and days 1 and 2 both past,
        // the bag holds the goods of both and last becomes 2.
        last = day;
    }
    // No further day has come due.
    if (last == offer->LastRewardIndex) co_return;

    // What is written next must still be the offer that was read: one bought again meanwhile starts over.
    const Shared<OffersIndex> latest = context->User().Latest()->Properties<Properties>()->OffersIndex;
    if (!latest || latest->ThreeDaysOffer != offer) co_return;
    ThreeDaysOfferIndex::Builder progress{*offer};
    progress.LastRewardIndex = last;
    // With three days this is true once last is 2. Later calls then stop at the check near the
    // top.
    progress.Completed = last == ThreeDaysOfferRewards - 1;
    const Shared<ThreeDaysOfferIndex> next = progress.Build();
    // Progress is stored before the goods are dispatched. If the update throws, nothing below runs
    // and no goods are handed over.
    co_await UpdateOffersIndexAsync(context->User(), [&](OffersIndex& offers) { offers.ThreeDaysOffer = next; });

    // Looks at the summed bag, so a potion from any of the days paid now counts.
    RefreshBooster(rewards);
    for (const InventoryType inventory : {InventoryType::World, InventoryType::Character}) {
        const List<Collectable> part = PartOf(rewards, inventory);
        if (part.empty()) continue;
        worldImpl->Dispatch(InventoryUpdated{inventory, UpdateType::Add, ResourceSourceType::Offer, part});
    }
    storage->Persist();
    // This waits until the player closes the reward screen, so the guard in
    // TryGiveThreeDaysOfferRewardAsync stays set until then.
    co_await ShowRewardsOverlay(rewards);
}

// Completes on the screen's first close signal, or at once when no screen was opened.
Task<> SharedOffersUiServiceBehaviour::ShowRewardsOverlay(CompositeCollectable rewards) {
    const Ref<RewardOverlay> overlay = co_await _context->Ui().OpenOverlayAsync<RewardOverlay>(
        RewardOverlayContext{rewards.Collectables(), false}, OpenType::Stack);
    if (overlay) co_await overlay->CloseListener().FirstAsync();
}

// Switches the speed booster on when the rewards hold a speed potion. One already on is left as it
// is.
void SharedOffersUiServiceBehaviour::RefreshBooster(const CompositeCollectable& rewards) {
    if (rewards.Safe(CollectableType::PotionSpeed) <= 0) return;
    if (!_boosterService->Enabled(BoosterType::Speed)) _boosterService->SetEnabled(BoosterType::Speed);
}

}  // namespace Borea
