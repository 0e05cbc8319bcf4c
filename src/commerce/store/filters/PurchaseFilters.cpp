/*
 * Judges products against the list of purchases each filter was given, so a purchase made later
 * needs a new filter to count.
 */
#include "commerce/store/filters/PurchaseFilters.h"

#include "base/Sequences.h"
#include "commerce/store/Requirements.h"
#include "model/store/ProductTerms.h"
#include "model/store/ValuesExtensions.h"

namespace Tarnis {

using ValuesExtensions::As;

bool StockLimitFilter::Apply(const Shared<Product>& product) const {
    const Shared<Requirement> limit = FirstRequirement(*product, RequirementType::StockLimit);
    // With a limit of 2, one earlier purchase passes (1 < 2) and two do not (2 < 2).
    return !limit || CountIf(_purchases, Where(&Purchase::ProductId, product->ProductId)) < As<int>(limit);
}

bool DependencyFilter::Apply(const Shared<Product>& product) const {
    const Shared<Requirement> dependency = FirstRequirement(*product, RequirementType::Dependency);
    return !dependency || Any(_purchases, Where(&Purchase::ProductId, As<std::string>(dependency)));
}

bool RollbackFilter::Apply(const Shared<Product>& product) const {
    using enum RequirementType;
    if (!FirstRequirement(*product, {RollbackMinutes, RollbackHours, RollbackDays})) return true;
    const auto related = Filter(_purchases, [&](const Shared<Purchase>& purchase) {
        // The purchase's id has to contain the product's, not the other way round: buying "gold.2"
        // holds back "gold", but buying "gold" does not hold back "gold.2".
        return Contains(purchase->ProductId, product->ProductId);
    });
    // Only the newest related purchase counts. Bought at 10:00 with a rollback of 30 minutes, the
    // product is hidden at 10:29 and passes again at 10:30.
    const Shared<Purchase> latest = MaxBy(related, &Purchase::PurchasedAt);
    return !latest || _now >= latest->PurchasedAt + ProductExtensions::Rollback(product);
}

}  // namespace Tarnis
