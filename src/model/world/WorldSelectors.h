#pragma once

#include <string>

#include "model/world/World.h"

namespace Borea {

/// What a component watches of the world, for `Observe`: one building's record, absent while there is none.
inline auto BuildingRecord(std::string id) {
    return [id = std::move(id)](const World& world) { return world.FindBuilding(id); };
}

}  // namespace Borea
