#include "ui/UiComponents.h"

namespace Borea {

void RegisterUiComponents([[maybe_unused]] Engine::ComponentRegistry& registry) {
    // TODO(ui): the folder's components.
}

}  // namespace Borea
