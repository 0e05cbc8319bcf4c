/*
 * Reports what entered or left an inventory. Both routers hand their event to TrackMovement and
 * differ only in the direction they pass. TrackMovement works out the total held and the place of
 * the change, then chooses the call by the collectable's type.
 */
#include "commerce/analytics/routers/ResourceRouters.h"

#include "base/Format.h"
#include "base/Sequences.h"
#include "commerce/analytics/CollectableContext.h"
#include "commerce/store/StoreExtensions.h"

namespace Borea {
namespace {

// Looks up the inventory entry of the same type as the changed collectable. A missing entry or a
// negative amount counts as 0.
int TotalOf(const ResourceEvent& event) {
    const auto held = FirstOrDefault(event.Inventory, Where(&Collectable::Type, event.Collectable->Type));
    return held ? std::max(held->Amount, 0) : 0;
}

/// The source, followed by the product's name if a purchase caused the change: "StoreHard_small".
std::string PlaceOf(const ResourceEvent& event) {
    // Strips the package id and its dot, so that only the product's short name is left.
    const std::string name = event.Product ? Replace(event.Product->ProductId, Format("{0}.", PackageId), "") : "";
    const std::string source = ResourceSourceTypeExtensions::AsString(event.SourceType);
    // The empty case must return early, since substr(1) on an empty string throws. With the source
    // "Store", "hard_small" becomes "Hard_small" and the result "StoreHard_small".
    return name.empty() ? source : source + ToUpperAscii(name.substr(0, 1)) + name.substr(1);
}

void TrackMovement(IVeloraService& api, CollectableMovementType movement, const ResourceEvent& event,
                   const Shared<EventContext>& context) {
    // The collectable is read before the checks below, so it must be set even for an event that is
    // then dropped.
    const CollectableType type = event.Collectable->Type;
    const int amount = event.Collectable->Amount;
    if (!event.Args() || amount == 0) return;

    const bool isIncome = movement == CollectableMovementType::Income;
    const int total = TotalOf(event);
    const std::string place = PlaceOf(event);
    const std::string extra = AsShortJson(context);
    if (type == CollectableType::Soft) {
        isIncome ? api.TrackSoftIncome(amount, total, place, extra) : api.TrackSoftOutcome(amount, total, place, extra);
    } else if (type == CollectableType::Hard) {
        isIncome ? api.TrackHardIncome(amount, total, place, extra) : api.TrackHardOutcome(amount, total, place, extra);
    } else if (type == CollectableType::Energy) {
        api.TrackEvent(isIncome ? "energy_income" : "energy_outcome", amount, total, place, extra);
    } else {
        // Types without a report of their own share one event name, so the type and the direction
        // travel inside the JSON details.
        const CollectableContext details{movement, type, amount, total, event.SourceType, event.ActiveQuestId};
        api.TrackEvent("collectable_movement", AsJson(details), extra);
    }
}

}  // namespace

void ResourceReceivedRouter::RouteImpl(Event event, Context context) {
    TrackMovement(ApiService(), CollectableMovementType::Income, event, context);
}

void ResourceSpentRouter::RouteImpl(Event event, Context context) {
    TrackMovement(ApiService(), CollectableMovementType::Outcome, event, context);
}

}  // namespace Borea
