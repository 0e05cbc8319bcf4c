#include "buildings/BuildingComponents.h"

#include "buildings/views/SignView.h"

namespace Borea {

void RegisterBuildingComponents(Engine::ComponentRegistry& registry) {
    // TODO(buildings): the folder's components.
    registry.Add<SignView>();
}

}  // namespace Borea
