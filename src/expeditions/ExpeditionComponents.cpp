#include "expeditions/ExpeditionComponents.h"

namespace Borea {

void RegisterExpeditionComponents([[maybe_unused]] Engine::ComponentRegistry& registry) {
    // TODO(expeditions): the folder's components.
}

}  // namespace Borea
