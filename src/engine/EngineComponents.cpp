#include "engine/EngineComponents.h"

#include "engine/scene/templates/ComponentRegistry.h"

namespace Engine {

void RegisterEngineComponents([[maybe_unused]] ComponentRegistry& registry) {
    // One line for each area.
}

}  // namespace Engine
