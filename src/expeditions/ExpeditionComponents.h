/*
 * Declares the one call that adds the expedition components to a registry.
 */
#pragma once

#include "engine/scene/templates/ComponentRegistry.h"

namespace Borea {

void RegisterExpeditionComponents(Engine::ComponentRegistry& registry);

}  // namespace Borea
