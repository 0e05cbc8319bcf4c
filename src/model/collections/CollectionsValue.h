/*
 * Pairs each member of a collection's definition with the name it is stored under, so a new member
 * needs its own line in `Fields`.
 */
#pragma once

#include <string>

#include "model/collectables/Collectable.h"

namespace Borea {

/// One collection: its pieces and what completing it gives.
struct CollectionsValue {
    std::string Id;
    std::string CollectionNameKey;
    List<Collectable> RequiredCollectables;
    List<Collectable> RewardCollectables;

    bool Equals(const auto& other) const { return FieldsEqual(*this, other); }

    static void Fields(auto&& field) {
        field("id", &CollectionsValue::Id);
        // The stored name differs from the member's; changing this text would cut off data already
        // written under it.
        field("nameKey", &CollectionsValue::CollectionNameKey);
        field("requiredCollectables", &CollectionsValue::RequiredCollectables, CollectablesConverter{});
        field("rewardCollectables", &CollectionsValue::RewardCollectables, CollectablesConverter{});
    }
};

}  // namespace Borea
