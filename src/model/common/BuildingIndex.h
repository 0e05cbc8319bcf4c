#pragma once

#include <string>

#include "model/Model.h"

namespace Borea {

/// A place in a building. It has no value equality, so a new instance counts as a change.
struct BuildingIndex {
    std::string Id;
    int Floor = 0;
    bool Inside = false;

    static void Fields(auto&& field) {
        field("Id", &BuildingIndex::Id);
        field("Floor", &BuildingIndex::Floor);
        field("Inside", &BuildingIndex::Inside);
    }
};

}  // namespace Borea
