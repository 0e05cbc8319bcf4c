/*
 * Works out two things for an offer stand from the records and the time passed in, and keeps no
 * state between calls.
 */
#include "objects/offers/OfferStandRules.h"

#include "base/Sequences.h"
#include "base/Text.h"
#include "commerce/store/Requirements.h"
#include "model/expeditions/ExpeditionIndex.h"
#include "model/store/ProductTerms.h"

namespace Borea {
namespace OfferStandRules {

std::optional<int> FrequencyCounter(OfferType type, const List<ExpeditionIndex>& expeditions) {
    if (type != OfferType::Mine1 && type != OfferType::Expedition1) return std::nullopt;
    const bool mines = type == OfferType::Mine1;
    int counter = 0;
    for (const Shared<ExpeditionIndex>& expedition : expeditions) {
        // Skips mines for `Expedition1` and everything but mines for `Mine1`.
        if ((expedition->Locality == LocalityType::Mines) != mines) continue;
        for (const Shared<ExpeditionLevelIndex>& level : expedition->Levels) counter += level->TryNumber;
    }
    return counter;
}

TimeSpan RollbackLeft(const Shared<Product>& product, const List<Purchase>& purchases, DateTime now) {
    using enum RequirementType;
    if (!FirstRequirement(*product, {RollbackMinutes, RollbackHours, RollbackDays})) return {};
    // The match is by containment, so a purchase of "pack_gem" also hides a product "pack".
    const auto related = Filter(
        purchases, [&](const Shared<Purchase>& purchase) { return Contains(purchase->ProductId, product->ProductId); });
    const Shared<Purchase> latest = MaxBy(related, &Purchase::PurchasedAt);
    if (!latest) return {};
    // Bought at 10:00 with a rollback of 30 minutes, the product has 10 minutes left at 10:20 and
    // minus 15 at 10:45.
    return latest->PurchasedAt + ProductExtensions::Rollback(product) - now;
}

}  // namespace OfferStandRules
}  // namespace Borea
