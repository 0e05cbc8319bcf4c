#include "buildings/BuildingComponents.h"

namespace Borea {

void RegisterBuildingComponents([[maybe_unused]] Engine::ComponentRegistry& registry) {
    // TODO(buildings): the folder's components.
}

}  // namespace Borea
