#include "objects/ObjectComponents.h"

namespace Borea {

void RegisterObjectComponents([[maybe_unused]] Engine::ComponentRegistry& registry) {
    // TODO(objects): the folder's components.
}

}  // namespace Borea
