#include "world/WorldComponents.h"

namespace Borea {

void RegisterWorldComponents([[maybe_unused]] Engine::ComponentRegistry& registry) {
    // TODO(world): the folder's components.
}

}  // namespace Borea
