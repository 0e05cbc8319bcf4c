#include "commerce/CommerceComponents.h"

namespace Borea {

void RegisterCommerceComponents([[maybe_unused]] Engine::ComponentRegistry& registry) {
    // TODO(commerce): the folder's components.
}

}  // namespace Borea
