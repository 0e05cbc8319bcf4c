#pragma once

#include "model/actions/CharacterActions.h"

namespace Borea {

/// Adds what a watched advert gave to the inventory that holds its kind.
inline InventoryUpdated AdRewardAdded(const Shared<Collectable>& collectable) {
    return InventoryUpdated{AsInventoryType(collectable->Type), UpdateType::Add, ResourceSourceType::AdReward,
                            List<Collectable>{collectable}, nullptr};
}

}  // namespace Borea
