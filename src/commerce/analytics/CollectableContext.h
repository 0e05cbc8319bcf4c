#pragma once

#include <string>

#include "model/collectables/CollectableType.h"

namespace Borea {

BOREA_ENUM(CollectableMovementType, Income, Outcome);

/// One movement of a collectable that has no report of its own, as the currencies and energy do.
struct CollectableContext {
    CollectableMovementType MovementType{};
    Borea::CollectableType CollectableType{};
    int Amount = 0;
    int AmountTotal = 0;
    ResourceSourceType Source{};
    std::string ActiveQuestId;
};

inline namespace CollectableContextExtensions {

std::string AsJson(const CollectableContext& context);

}  // namespace CollectableContextExtensions
}  // namespace Borea
