#include "activities/ActivityComponents.h"

namespace Borea {

void RegisterActivityComponents([[maybe_unused]] Engine::ComponentRegistry& registry) {
    // TODO(activities): the folder's components.
}

}  // namespace Borea
