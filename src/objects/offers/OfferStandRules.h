#pragma once

#include <optional>

#include "base/DateTime.h"
#include "model/store/OfferTypes.h"
#include "model/store/Product.h"
#include "model/store/Purchase.h"

namespace Borea {

struct ExpeditionIndex;

/// What an offer stand in the world decides without a scene.
namespace OfferStandRules {

/// The expedition starts that a stand's show frequency counts: those of the mines for `Mine1`, those of every other
/// locality for `Expedition1`. Other stands count nothing.
std::optional<int> FrequencyCounter(OfferType type, const List<ExpeditionIndex>& expeditions);

/// How long the product stays hidden after its latest purchase, or one of a product whose id contains its id.
/// Zero without a rollback or a purchase; negative once the time has passed.
TimeSpan RollbackLeft(const Shared<Product>& product, const List<Purchase>& purchases, DateTime now);

}  // namespace OfferStandRules
}  // namespace Borea
