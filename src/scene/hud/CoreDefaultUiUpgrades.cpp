/*
 * Turns a click on an upgrade into a payment and a started activity. FindOrder works out from the
 * world and the params what the upgrade costs and what is lacking; UpgradeClicked offers to buy
 * the shortfall for Hard, computes the order again and goes on only when nothing is missing. All
 * changes to the inventories are dispatched as actions, split by the inventory that each type
 * belongs to.
 */
#include <optional>

#include "base/Sequences.h"
#include "commerce/offers/IOffersUiService.h"
#include "framework/overlays/IUiService.h"
#include "framework/params/IParamsService.h"
#include "model/actions/Actions.h"
#include "model/analytics/ProgressEvents.h"
#include "model/params/ParamsWrapper.h"
#include "model/queries/UpgradeQuery.h"
#include "model/world/World.h"
#include "presentation/render/IRenderService.h"
#include "scene/hud/CoreDefaultUiBehaviour.h"
#include "ui/overlays/NotEnoughCollectablesOverlay.h"

namespace Borea {
namespace {

/// An upgrade that could start now.
struct UpgradeOrder {
    List<Collectable> Cost;
    /// What of the cost the player lacks.
    List<Collectable> Missing;
    // Goes to analytics only. It is the next level where there is one, even for a tool still to be
    // made, whose cost is that of its present level.
    int ReportedLevel = 0;
};

bool IsTool(UpgradeType type) {
    return type == UpgradeType::Pickaxe || type == UpgradeType::Bow;
}

// Matches the same type and id that UpgradeClicked dispatches in ActivityStarted, so an upgrade
// under way cannot be ordered and paid for again.
bool IsRunning(const UpgradeViewContext& context, const World& world) {
    return Any(world.Activities, [&](const Shared<Activity>& activity) {
        return activity->Type == AsActivityType(context.Type) && activity->Id == context.Id;
    });
}

// For a cost of 10 and 5 of two types, with 4 and 8 in hand, the result is 6 of the first and no
// entry for the second. An empty list means that the cost is covered.
List<Collectable> Shortfall(const List<Collectable>& cost, const CompositeCollectable& have) {
    List<Collectable>::Vector missing;
    for (const Shared<Collectable>& entry : cost) {
        const int lacking = entry->Amount - have.Safe(entry->Type);
        if (lacking > 0) missing.push_back(Collectable::Of(entry->Type, lacking));
    }
    return missing;
}

/// None at the top level, for a locked building and while the upgrade is running.
std::optional<UpgradeOrder> FindOrder(const UpgradeViewContext& context, const Shared<World>& world,
                                      const ParamsWrapper& params) {
    const UpgradeQuery query{context.Type, context.Id, world, params};
    const Shared<IUnlockLevel> next = query.NextOpt();
    // Paying for the present level of a tool that is not owned makes that tool.
    const Shared<IUnlockLevel> level = query.Unlocked() ? next : IsTool(context.Type) ? query.Current() : nullptr;
    if (!level || IsRunning(context, *world)) return std::nullopt;
    return UpgradeOrder{level->Collectables, Shortfall(level->Collectables, CombinedInventory(*world)),
                        (next ? next : level)->Level};
}

List<Collectable> KeptIn(InventoryType inventory, const List<Collectable>& collectables) {
    return Filter(collectables, [&](const auto& each) { return AsInventoryType(each->Type) == inventory; });
}

// Dispatches nothing when no entry belongs to the inventory, so callers can pass a mixed list for
// each one.
void ChangeInventory(IStore<World>& store, InventoryType inventory, UpdateType update, const List<Collectable>& all) {
    const List<Collectable> part = KeptIn(inventory, all);
    if (!part.empty()) store.Dispatch(InventoryUpdated{inventory, update, ResourceSourceType::Upgrade, part});
}

// Distinct is needed because ChangeInventory removes the whole part of an inventory at once. A
// cost with two World types maps to World twice, and would otherwise be taken twice. The callers
// check beforehand that the cost is covered.
void Pay(IStore<World>& store, const List<Collectable>& cost) {
    for (const InventoryType inventory :
         Distinct(Map(cost, [](const auto& each) { return AsInventoryType(each->Type); }))) {
        ChangeInventory(store, inventory, UpdateType::Remove, cost);
    }
}

void ReportStart(IAnalyticsService& analytics, const UpgradeViewContext& context, int level) {
    if (!IsTool(context.Type)) return analytics.Event(BuildingUpgradeStarted{context.Id, level});
    analytics.Event(ToolUpgradeStarted{context.Type == UpgradeType::Bow ? ToolType::Bow : ToolType::Pickaxe, level});
}

}  // namespace

Task<> CoreDefaultUiBehaviour::UpgradeClicked(UpgradeViewContext context) {
    const auto params = Params().Current<ParamsWrapper>();
    std::optional<UpgradeOrder> order = FindOrder(context, State(), *params);
    if (order && !order->Missing.empty() && co_await OnMissingResources(order->Missing)) {
        // The purchase leaves out what can only be found, and the world has gone on meanwhile.
        order = FindOrder(context, State(), *params);
    }
    // Also ends here when the player declined or bought too little, as the order then still has
    // missing entries.
    if (!order || !order->Missing.empty()) co_return;

    // No wait lies between the last FindOrder and this payment, so the cost is taken from the
    // inventory it was checked against.
    Pay(*this, order->Cost);
    ReportStart(Analytics(), context, order->ReportedLevel);
    Dispatch(ActivityStarted{AsActivityType(context.Type), context.Id});
}

Task<bool> CoreDefaultUiBehaviour::OnMissingResources(List<Collectable> missing) {
    const auto overlay =
        co_await Ui().OpenOverlayAsync<NotEnoughCollectablesOverlay>({AsStore(), State()->Locality, missing});
    // Listens before waiting for the close, so that a click made while the overlay is open is not
    // missed. If the overlay closes without one, the task is not completed and nothing is bought.
    const Task<HardPurchase> answer = overlay->HardClickListener().FirstAsync();
    co_await overlay->CloseListener().FirstAsync();

    if (!answer.IsCompleted() || answer.Result().Price <= 0 || answer.Result().Collectables.empty()) co_return false;
    co_return co_await PurchaseMissingCollectables(answer.Result());
}

// With a price of 30 and 20 Hard in hand, the shop opens at its Hard section, the triple offer
// follows its close, and the answer is false even if Hard was bought there; the player has to
// click the upgrade again.
Task<bool> CoreDefaultUiBehaviour::PurchaseMissingCollectables(HardPurchase purchase) {
    const List<Collectable> payment{Collectable::Of(CollectableType::Hard, purchase.Price)};
    if (!CompositeCollectable{State()->Collectables}.Enough(payment)) {
        co_await OpenShopAsync(CollectableType::Hard, ShopSourceType::ExpeditionNotEnough, ShopOpenType::Forced);
        co_await _offersUiService->ShowTripleOfferAsync(ShopSourceType::ExpeditionNotEnough);
        co_return false;
    }
    // The goods may belong to both inventories, so each gets its own part.
    ChangeInventory(*this, InventoryType::World, UpdateType::Add, purchase.Collectables);
    ChangeInventory(*this, InventoryType::Character, UpdateType::Add, purchase.Collectables);
    Pay(*this, payment);
    co_return true;
}

// Leads the player to the target of the cost entry; nothing is paid.
void CoreDefaultUiBehaviour::OnCostClicked(const FocusTarget& target) {
    _renderService->FocusAsync(target.Id, target.Type, true).Forget();
}

}  // namespace Borea
