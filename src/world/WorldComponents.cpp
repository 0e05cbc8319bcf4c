/*
 * Registers the marker behaviour with the component registry that it is handed.
 */
#include "world/WorldComponents.h"
#include "world/markers/MarkerBehaviour.h"

namespace Borea {

void RegisterWorldComponents(Engine::ComponentRegistry& registry) {
    registry.Add<MarkerBehaviour>();
}

}  // namespace Borea
