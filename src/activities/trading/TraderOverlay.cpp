/*
 * Runs the trading post's screen on top of the world store. RenderAsync sets up two subscriptions:
 * a change in the running trades rebuilds the rows, and a change in what is held only redraws
 * their prices. Taps come back from the rows to handlers that read the store again, check the
 * price, the hard currency or the running trade, and then dispatch actions; the resulting world
 * state redraws the screen, so handlers do not touch the rows. Side screens for missing goods,
 * skipping time and gifts are opened on top, and their answers lead to further handlers here.
 * Since the world can change during an await, conditions are tested again after it.
 */
#include "activities/trading/TraderOverlay.h"

#include "activities/trading/TradeRules.h"
#include "activities/trading/TradeViews.h"
#include "base/Format.h"
#include "base/Sequences.h"
#include "commerce/offers/IOffersUiService.h"
#include "commerce/shop/ShopOverlay.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "framework/ads/Placements.h"
#include "framework/audio/IMultiChannelAudioService.h"
#include "framework/localization/ILocalizationService.h"
#include "framework/overlays/IUiService.h"
#include "framework/params/IParamsService.h"
#include "framework/utilities/TransformExtensions.h"
#include "model/actions/Actions.h"
#include "model/analytics/AdEvents.h"
#include "model/logger/ILoggerService.h"
#include "model/params/ParamsWrapper.h"
#include "model/quests/JournalQuery.h"
#include "model/world/World.h"
#include "ui/overlays/FreeCollectableOverlay.h"
#include "ui/overlays/HardPrices.h"
#include "ui/overlays/NotEnoughCollectablesOverlay.h"
#include "ui/overlays/RewardOverlay.h"
#include "ui/overlays/SkipTimeOverlay.h"
#include "world/time/IVirtualTimeService.h"

namespace Borea {
namespace {

/// Adds or takes collectables, each from the inventory that keeps its kind.
void ChangeInventories(IStore<World>& store, UpdateType update, ResourceSourceType source,
                       const List<Collectable>& collectables) {
    // Sends at most one update per inventory, and none for an inventory that has no part in the
    // list. Two world goods and one character good, for example, make two updates.
    for (const InventoryType inventory : {InventoryType::World, InventoryType::Character}) {
        const auto part = Filter(
            collectables, [&](const Shared<Collectable>& each) { return AsInventoryType(each->Type) == inventory; });
        if (!part.empty()) store.Dispatch(InventoryUpdated{inventory, update, source, part, {}});
    }
}

// Wraps an amount of hard currency as a list, the form that both the check in HoldsHard and the
// removals need.
List<Collectable> HardOf(int amount) {
    return List<Collectable>{Collectable::Of(CollectableType::Hard, amount)};
}

}  // namespace

void TraderOverlay::Describe(Fields& field) {
    BaseOverlay::Describe(field);
    field("titleText", _titleText);
    field("closeButton", _closeButton);
    field("cellTemplate", _cellTemplate);
    field("cellsParent", _cellsParent);
    field("freeTemplate", _freeTemplate);
    field("freeParent", _freeParent);
    field.Inject("_timeService", _timeService);
    field.Inject("_offersUiService", _offersUiService);
}

void TraderOverlay::OnInjectComplete() {
    _titleText->SetText(Localization().GetString("trader.title"));
    _closeButton->ClickListener().Subscribe(this, &TraderOverlay::CloseAsync);
}

// The store subscriptions call back into this screen, so they are ended with it.
void TraderOverlay::OnDestroy() {
    _cellSubscriptions.Clear();
    _storeSubscription.Dispose();
    _inventorySubscription.Dispose();
}

Task<> TraderOverlay::RenderAsync(TraderOverlayContext context) {
    // The store and the building type must be set before subscribing, because RenderCells reads
    // both.
    _store = std::move(context.Store);
    _buildingType = context.BuildingType;
    _storeSubscription.Dispose();
    // RenderAsync does not call RenderCells itself, so the first rows also come through this
    // subscription. DistinctUntilChanged keeps unrelated world changes from rebuilding the list,
    // which would replace the rows under the player's finger.
    _storeSubscription = _store->States()
                             .Select([](const Shared<World>& world) {
                                 return world->Trader ? world->Trader->ActiveItems : List<TradeItem>{};
                             })
                             .DistinctUntilChanged()
                             .Subscribe(this, [this](const List<TradeItem>&) { RenderCells(); });
    // A gift taken, a trade claimed or goods that arrive while the screen is open change what the prices are held
    // against; the rows show it at once.
    _inventorySubscription.Dispose();
    _inventorySubscription =
        _store->States()
            .Select([](const Shared<World>& world) {
                // Prices are met from the world and the character together, so both inventories
                // are watched. Without a character, its part is an empty list.
                return std::pair{world->Collectables,
                                 world->Character ? world->Character->Collectables : List<Collectable>{}};
            })
            .DistinctUntilChanged()
            .Subscribe(this, [this](const auto&) { RenderPrices(); });
    RenderFreeCollectables();
    _audioService->PlayTrack(AudioTrackType::TraderPopupShow);
    co_return;
}

Shared<IAdPlacement> TraderOverlay::AdsClosePlacement() const {
    return Share(InterstitialTradeComplete{});
}

// Rebuilds the list from scratch. The old rows' subscriptions are cleared before the rows
// themselves go, and _cells is refilled so that RenderPrices does not work on rows of the previous
// list.
void TraderOverlay::RenderCells() {
    _cellSubscriptions.Clear();
    const Shared<World> world = _store->State();
    const auto params = Params().Current<ParamsWrapper>();
    const int questIndex = JournalQuery(world->Journal, params).Index();
    const std::vector<TradeRow> rows = TradeRules::Rows(*world, params->Trader->Values, _buildingType, questIndex);

    Clear(_cellsParent, true);
    _cells.clear();
    bool skipOffered = false;
    for (const TradeRow& row : rows) {
        const Ref<TraderCellView> cell = _cellTemplate.Instantiate<TraderCellView>(_cellsParent);
        cell->Owner().SetName(row.Value->Id);
        // Must come before SkipTimeAvailable is read below, since this call computes it.
        cell->RenderValue(*row.Value, world, row.Locked);
        cell->TradeClickListener().Subscribe(this, &TraderOverlay::OnTradeClickListener).AddTo(_cellSubscriptions);
        cell->NotEnoughListener().Subscribe(this, &TraderOverlay::NotEnoughListener).AddTo(_cellSubscriptions);
        cell->ClaimClickListener().Subscribe(this, &TraderOverlay::OnClaimClickListener).AddTo(_cellSubscriptions);
        cell->SkipClickListener().Subscribe(this, &TraderOverlay::OnSkipClickListener).AddTo(_cellSubscriptions);
        skipOffered = skipOffered || cell->SkipTimeAvailable();
        _cells.push_back(cell);
    }
    // Reported once per rebuild, however many rows could skip time.
    if (skipOffered) Analytics().Event(RewardedOffer{SkipTimeReward{}});
}

void TraderOverlay::RenderPrices() {
    const Shared<World> world = _store->State();
    for (const Ref<TraderCellView>& cell : _cells) {
        // A row may have been destroyed since it was stored, so the reference is tested first.
        if (cell) cell->RenderPrice(world);
    }
}

// Returns null when the current parameters no longer contain the id, which can happen to a trade
// started earlier; callers have to handle that.
Shared<TraderValue> TraderOverlay::FindValue(const std::string& id) const {
    for (const Shared<TraderValue>& value : Params().Current<ParamsWrapper>()->Trader->Values) {
        if (value->Id == id) return value;
    }
    return nullptr;
}

// Looks at the world's inventory alone, which is also where the handlers below take hard currency
// from.
bool TraderOverlay::HoldsHard(int amount) const {
    return CompositeCollectable{_store->State()->Collectables}.Enough(HardOf(amount));
}

// Callers must first make sure that the price is held and that the offer is not already running.
// No separate inventory update for the price is sent here; the value travels with the action.
void TraderOverlay::StartTrade(const TraderValue& value) {
    const auto item = Share(TradeItem{.Id = value.Id, .StartedAt = _timeService->Current()});
    _store->Dispatch(TraderItemAdded{item, Share(value)});
    // A trade without a duration is claimed in the same step. This has to follow the dispatch,
    // because the claim pays only for an item found running, start time included, and so gets the
    // very same item. The task is not awaited, so the caller does not wait for the reward screen.
    if (value.TradeTimeSeconds == 0) OnClaimClickListener(*item).Forget();
}

// This handler and NotEnoughListener pass the tap to each other when the row's picture was out of
// date. They test MissingPrice in opposite ways, so an unchanged world cannot send the tap back
// and forth.
Task<> TraderOverlay::OnTradeClickListener(TraderValue value) {
    // The row showed the price as it was when it was drawn; the world may have changed since.
    if (!TradeRules::MissingPrice(value, *_store->State()).empty()) co_return co_await NotEnoughListener(value);
    // Stops a second tap from starting the same offer twice.
    if (TradeRules::RunningItem(*_store->State(), value.Id)) co_return;
    StartTrade(value);
}

Task<> TraderOverlay::NotEnoughListener(TraderValue value) {
    const Shared<World> world = _store->State();
    const List<Collectable> missing = TradeRules::MissingPrice(value, *world);
    if (missing.empty()) co_return co_await OnTradeClickListener(value);

    const auto overlay = co_await Ui().OpenOverlayAsync<NotEnoughCollectablesOverlay>(
        {.Store = _store, .Locality = world->Locality, .Collectables = missing}, OpenType::Stack);
    if (!overlay) co_return;
    // The subscription belongs to the opened overlay and ends with it. The value is captured as a
    // copy because this coroutine has finished by the time the player buys.
    overlay->HardClickListener().Subscribe(overlay.Get(), [this, value](const HardPurchase& purchase) {
        return OnPurchaseMissingResources(value, purchase);
    });
}

Task<> TraderOverlay::OnPurchaseMissingResources(TraderValue value, HardPurchase purchase) {
    if (!HoldsHard(purchase.Price)) {
        // The shop call returns after the shop is closed, so the offer follows it and does not
        // cover it. The purchase is not resumed afterwards; the player has to tap again.
        co_await OpenShopAsync(ShopSourceType::TraderNotEnough);
        co_await _offersUiService->ShowTripleOfferAsync(ShopSourceType::TraderNotEnough);
        co_return;
    }
    // The price is taken before the goods are added, with no await between, so the check above
    // still holds. If 5 are needed, 2 are held and the purchase brings 3, nothing is missing below
    // and the trade starts.
    _store->Dispatch(InventoryUpdated{
        InventoryType::World, UpdateType::Remove, ResourceSourceType::Trader, HardOf(purchase.Price), {}});
    // What was bought is kept even when goods that can only be found are still missing; the trade then waits.
    ChangeInventories(*_store, UpdateType::Add, ResourceSourceType::Trader, purchase.Collectables);
    if (!TradeRules::MissingPrice(value, *_store->State()).empty()) co_return;
    if (TradeRules::RunningItem(*_store->State(), value.Id)) co_return;
    StartTrade(value);
}

Task<> TraderOverlay::OnClaimClickListener(TradeItem tradeItem) {
    // Only a running trade pays, and it stops running before its reward is shown, so a second tap or a quit while the
    // reward screen opens cannot pay twice.
    if (!TradeRules::IsRunning(*_store->State(), tradeItem)) co_return;
    const Shared<TraderValue> value = FindValue(tradeItem.Id);
    // Removed even when the offer is gone from the parameters, so that such a trade does not stay
    // in the list for good.
    _store->Dispatch(TraderItemRemoved{Share(tradeItem)});
    if (!value)
        co_return Logger().Warning(
            Format("[Trader]: The trade {0} is no longer offered, so it pays nothing", tradeItem.Id));

    // Pays one reward: a collectable comes first, and a tool is given only when there is none.
    // Either is dispatched before its screen opens, so closing the game during the display does
    // not lose it.
    if (value->Collectable) {
        ChangeInventories(*_store, UpdateType::Add, ResourceSourceType::Trader, List<Collectable>{value->Collectable});
        co_await Ui().OpenOverlayAsync<RewardOverlay>(RewardOverlayContext{value->Collectable, false}, OpenType::Stack);
    } else if (value->Tool) {
        _store->Dispatch(ToolAdded{*value->Tool});
        co_await Ui().OpenOverlayAsync<RewardOverlay>(RewardOverlayContext{value->Tool->Type}, OpenType::Stack);
    }
}

// Opens the skip screen with its two ways out: an advert, which takes a fixed number of seconds
// off, and hard currency, which finishes the trade.
Task<> TraderOverlay::OnSkipClickListener(TradeItem tradeItem) {
    const Shared<TraderValue> value = FindValue(tradeItem.Id);
    if (!value) co_return;
    const auto overlay = co_await Ui().OpenOverlayAsync<SkipTimeOverlay>(
        SkipTimeOverlayContext{.StartedAt = tradeItem.StartedAt,
                               .DurationSeconds = value->TradeTimeSeconds,
                               .AdSkipSeconds = value->AdsSkipSeconds,
                               .State = _store->State(),
                               .AdSkipPlacement = Share(SkipTimeReward{})},
        OpenType::Stack);
    if (!overlay) co_return;
    const int skipSeconds = value->AdsSkipSeconds;
    overlay->RewardedListener().Subscribe(overlay.Get(),
                                          [this, tradeItem, skipSeconds] { SkipTimeAd(tradeItem, skipSeconds); });
    // Copies the offer itself into the callback, so a later change of parameters does not alter
    // what this screen sells.
    overlay->HardClickListener().Subscribe(
        overlay.Get(), [this, tradeItem, value = *value](int price) { return SkipTimeHard(tradeItem, value, price); });
}

// Shortens the wait by moving the start back, as the countdown knows no other state. A trade of
// 600 s started at 12:00:00 with 300 s skipped now starts at 11:55:00 and is due at 12:05:00. If
// it was claimed while the advert ran, nothing happens.
void TraderOverlay::SkipTimeAd(const TradeItem& tradeItem, int skipSeconds) {
    if (!TradeRules::RunningItem(*_store->State(), tradeItem.Id)) return;
    TradeItem::Builder moved{tradeItem};
    moved.StartedAt = tradeItem.StartedAt.AddSeconds(-skipSeconds);
    _store->Dispatch(TraderItemUpdated{moved.Build()});
}

Task<> TraderOverlay::SkipTimeHard(TradeItem tradeItem, TraderValue value, int requiredHard) {
    // Opening the shop ends this attempt; the skip is not retried when the shop closes.
    if (!HoldsHard(requiredHard)) co_return co_await OpenShopAsync(ShopSourceType::TraderSkipTime);
    if (!TradeRules::RunningItem(*_store->State(), tradeItem.Id)) co_return;
    const auto elapsed = static_cast<float>(_timeService->Since(tradeItem.StartedAt).TotalSeconds());
    TradeItem::Builder moved{tradeItem};
    // Moves the start back by exactly the time left. With 600 s in total and 150 s elapsed it
    // moves 450 s, so 600 s have elapsed and the trade is due at once.
    moved.StartedAt = tradeItem.StartedAt.AddSeconds(-(static_cast<float>(value.TradeTimeSeconds) - elapsed));
    _store->Dispatch(TraderItemUpdated{moved.Build()});
    _store->Dispatch(InventoryUpdated{
        InventoryType::World, UpdateType::Remove, ResourceSourceType::Trader, HardOf(requiredHard), {}});
}

void TraderOverlay::RenderFreeCollectables() {
    Clear(_freeParent, true);
    for (const Shared<FreeCollectable>& free : Params().Current<ParamsWrapper>()->Collectables->Ads) {
        // Both forms of the gift must be set, because the handlers dereference one for the advert
        // and the other for hard currency.
        if (free->BuildingType != BuildingType::TradingPost || !free->Collectable || !free->CollectableHard) continue;
        const Ref<TraderFreeCollectableView> view = _freeTemplate.Instantiate<TraderFreeCollectableView>(_freeParent);
        view->Render(*free->Collectable);
        view->AdClickListener().Subscribe(this, [this, free] { return OnFreeCollectableClicked(*free); });
    }
}

// The advert gives Collectable and the purchase gives CollectableHard, so the two amounts can
// differ.
Task<> TraderOverlay::OnFreeCollectableClicked(FreeCollectable free) {
    const auto overlay = co_await Ui().OpenOverlayAsync<FreeCollectableOverlay>(
        FreeCollectableOverlayContext{.FreeCollectable = Share(free), .AdPlacement = Share(AddCollectablesReward{})},
        OpenType::Stack);
    if (!overlay) co_return;
    overlay->RewardedListener().Subscribe(overlay.Get(), [this, free] { OnRewarded(*free.Collectable); });
    overlay->HardClickListener().Subscribe(overlay.Get(),
                                           [this, free] { return OnHardClicked(*free.CollectableHard); });
}

// Booked under its own source, which keeps advert gifts apart from goods paid for in the trading
// post.
void TraderOverlay::OnRewarded(const Collectable& collectable) {
    ChangeInventories(*_store, UpdateType::Add, ResourceSourceType::AdReward, List<Collectable>{Share(collectable)});
}

// The price is worked out here from the current parameters and the goods, not passed in by the
// overlay. With too little hard currency the shop opens and nothing is bought.
Task<> TraderOverlay::OnHardClicked(Collectable collectable) {
    const int price = HardPriceOf(collectable, *Params().Current<ParamsWrapper>());
    if (!HoldsHard(price)) co_return co_await OpenShopAsync(ShopSourceType::TraderFreeCollectable);
    _store->Dispatch(
        InventoryUpdated{InventoryType::World, UpdateType::Remove, ResourceSourceType::Trader, HardOf(price), {}});
    ChangeInventories(*_store, UpdateType::Add, ResourceSourceType::Trader, List<Collectable>{Share(collectable)});
}

// Finishes when the shop is closed, or at once if it could not be opened, so callers can show
// something after it.
Task<> TraderOverlay::OpenShopAsync(ShopSourceType source) {
    const Ref<ShopOverlay> shop = co_await Ui().OpenOverlayAsync<ShopOverlay>(
        {_store, CollectableType::Hard, source, ShopOpenType::Forced}, OpenType::Stack);
    if (shop) co_await shop->CloseListener().FirstAsync();
}

}  // namespace Borea
