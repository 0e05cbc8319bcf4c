#pragma once

#include <string>

#include "model/collectables/Collectable.h"

namespace Borea {

/// What must be delivered to open a type of blocker.
struct BlockerValue {
    std::string Type;
    List<Collectable> Required;

    static void Fields(auto&& field) {
        field("type", &BlockerValue::Type);
        field("required", &BlockerValue::Required, CollectablesConverter{});
    }
};

}  // namespace Borea
