#include "presentation/PresentationComponents.h"

namespace Borea {

void RegisterPresentationComponents([[maybe_unused]] Engine::ComponentRegistry& registry) {
    // TODO(presentation): the folder's components.
}

}  // namespace Borea
