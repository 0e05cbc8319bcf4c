#include "activities/ActivityComponents.h"

namespace Borea {

void RegisterTradingComponents(Engine::ComponentRegistry& registry);
void RegisterFishingComponents(Engine::ComponentRegistry& registry);

void RegisterActivityComponents(Engine::ComponentRegistry& registry) {
    RegisterTradingComponents(registry);
    RegisterFishingComponents(registry);
    // TODO(activities): the folder's components.
}

}  // namespace Borea
