#pragma once

#include "model/activities/Trader.h"
#include "model/activities/TraderValue.h"
#include "model/collectables/CompositeCollectable.h"

/// The arithmetic of handing goods to a sink. `left` is what the sink still needs.
namespace Borea::Delivery {

/// What of it the inventory covers, without the kinds of which it has none.
std::vector<Shared<Collectable>> Deliverable(const List<Collectable>& left, const CompositeCollectable& inventory);

/// The goods in pieces, large enough that about 20 to 40 a second deliver them in that time. Ice goes one by one.
std::vector<Shared<Collectable>> AsPieces(const std::vector<Shared<Collectable>>& goods, float seconds);

/// What the inventory does not cover, apart from the kinds that a running trade will bring.
List<Collectable> Missing(const List<Collectable>& left, const CompositeCollectable& inventory,
                          const Shared<Trader>& trader, const List<TraderValue>& offers);

/// The earliest offer of that kind that is open at the quest and has not been traded, or none.
Shared<TraderValue> FindUntradedOffer(CollectableType type, const Shared<Trader>& trader,
                                      const List<TraderValue>& offers, int questIndex);

}  // namespace Borea::Delivery
