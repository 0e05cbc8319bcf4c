#include "framework/FrameworkComponents.h"

namespace Borea {

void RegisterFrameworkComponents([[maybe_unused]] Engine::ComponentRegistry& registry) {
    // TODO(framework): the folder's components.
}

}  // namespace Borea
