/*
 * Offers to buy what a sink still lacks after the character has delivered its goods. The missing
 * goods are shown in an overlay whose purchase event leads to the payment; a player who cannot pay
 * is taken to the shop first and then sees the same offer again. A completed purchase fills the
 * inventories, takes the price, feeds the sink and marks matching trader offers as traded.
 */
#include "base/Sequences.h"
#include "character/CharacterRules.h"
#include "character/carrying/CharacterResourcesBehaviour.h"
#include "character/carrying/Delivery.h"
#include "commerce/offers/IOffersUiService.h"
#include "commerce/shop/ShopOverlay.h"
#include "framework/overlays/IUiService.h"
#include "model/actions/Actions.h"
#include "model/params/ParamsWrapper.h"
#include "model/quests/JournalQuery.h"
#include "model/world/World.h"
#include "objects/sinks/SinkBehaviour.h"
#include "ui/collectables/ICollectablesUiService.h"
#include "ui/overlays/NotEnoughCollectablesOverlay.h"

namespace Borea {

Task<> CharacterResourcesBehaviour::CheckIfNotEnough(Shared<Sink> record, CompositeCollectable inventory,
                                                     Ref<SinkBehaviour> sink) {
    if (!NotEnoughAvailable(record->Type)) co_return;
    // The record and the inventory are both from before the delivery. Mixing one of them with
    // newer state would count the delivered goods wrongly.
    const List<Collectable> missing =
        Delivery::Missing(record->Left(), inventory, State()->Trader, CharacterRules::ParamsOf(*this)->Trader->Values);
    if (missing.empty()) co_return;
    _collectablesUiService->NotEnoughCollectables(missing);
    co_await ShowNotEnoughOverlay(sink, missing);
}

Task<> CharacterResourcesBehaviour::ShowNotEnoughOverlay(Ref<SinkBehaviour> sink, List<Collectable> missing) {
    const auto overlay = co_await Ui().OpenOverlayAsync<NotEnoughCollectablesOverlay>(
        {.Store = AsStore(), .Locality = State()->Locality, .Collectables = missing});
    if (!overlay) co_return;
    // The purchase comes later, through the listener, long after this coroutine may have ended.
    // The called coroutine takes its arguments by value, so the purchase reference need not
    // outlive the event.
    overlay->HardClickListener().Subscribe(
        this, [this, sink](const HardPurchase& purchase) { return PurchaseMissingCollectables(purchase, sink); });
}

Task<> CharacterResourcesBehaviour::PurchaseMissingCollectables(HardPurchase purchase, Ref<SinkBehaviour> sink) {
    // The sink can vanish while the overlay is open; then nothing is charged and nothing is added.
    if (!sink) co_return;
    const List<Collectable> price{Collectable::Of(CollectableType::Hard, purchase.Price)};
    // When the price is covered, no co_await lies between this check and the payment below, so the
    // method does not give up control in between.
    if (!CompositeCollectable{State()->Collectables}.Enough(price)) {
        co_await VisitShopAsync();
        co_await ShowNotEnoughOverlay(sink, purchase.Collectables);
        co_await _offersUiService->ShowTripleOfferAsync(ShopSourceType::SinkNotEnough);
        co_return;
    }

    for (const InventoryType inventory : {InventoryType::World, InventoryType::Character}) {
        const auto items = Filter(purchase.Collectables, [&](const Shared<Collectable>& item) {
            return AsInventoryType(item->Type) == inventory;
        });
        if (!items.empty()) Dispatch(InventoryUpdated{inventory, UpdateType::Add, ResourceSourceType::Sink, items, {}});
    }
    Dispatch(InventoryUpdated{InventoryType::World, UpdateType::Remove, ResourceSourceType::Sink, price, {}});
    sink->AddCollectables(purchase.Collectables, true);
    UpdateTraderItems(purchase.Collectables);
}

Task<> CharacterResourcesBehaviour::VisitShopAsync() {
    // Returns when the shop is closed, or at once if it did not open.
    const Ref<ShopOverlay> shop = co_await Ui().OpenOverlayAsync<ShopOverlay>(
        {AsStore(), CollectableType::Hard, ShopSourceType::SinkNotEnough, ShopOpenType::Forced});
    if (shop) co_await shop->CloseListener().FirstAsync();
}

void CharacterResourcesBehaviour::UpdateTraderItems(const List<Collectable>& bought) {
    const Shared<ParamsWrapper> params = CharacterRules::ParamsOf(*this);
    const int questIndex = JournalQuery(State()->Journal, params).Index();
    for (const Shared<Collectable>& item : bought) {
        // Read again in each round because the dispatch below replaces it. After offer 4 is
        // recorded, the round for offer 7 must build on a trader that holds 4, or that id would be
        // lost.
        const Shared<Trader> trader = State()->Trader;
        const auto offer = Delivery::FindUntradedOffer(item->Type, trader, params->Trader->Values, questIndex);
        if (!offer) continue;
        Trader::Builder traded{trader ? *trader : Trader{}};
        traded.TradedIds = traded.TradedIds.With(offer->Id);
        Dispatch(TraderUpdated{traded.Build()});
    }
}

}  // namespace Borea
