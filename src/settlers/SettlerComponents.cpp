#include "settlers/SettlerComponents.h"

namespace Borea {

void RegisterSettlerComponents([[maybe_unused]] Engine::ComponentRegistry& registry) {
    // TODO(settlers): the folder's components.
}

}  // namespace Borea
