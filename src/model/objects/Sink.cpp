/*
 * Works out what a delivery point still needs and whether that is nothing.
 */
#include "model/objects/Sink.h"

#include <utility>

#include "base/Sequences.h"
#include "model/collectables/CompositeCollectable.h"

namespace Borea {

List<Collectable> Sink::Left() const {
    return Current.IsPresent() ? CompositeCollectable{Required}.Decrease(Current).Collectables() : Required;
}

bool Sink::Ready() const {
    if (Current.IsPresent()) return All(Left(), [](const auto& left) { return left->Amount <= 0; });
    // Added up in 64 bits, so that the check below sees the true total.
    const auto total = Sum(Required, [](const auto& required) { return std::int64_t{required->Amount}; });
    if (!std::in_range<int>(total)) throw InvalidOperationError("the amounts that sink " + Id + " requires overflow");
    // Before any delivery, only a present list that asks for nothing is ready.
    return Required.IsPresent() && total <= 0;
}

}  // namespace Borea
