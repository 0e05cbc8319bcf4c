/*
 * Declares the registration of the quest components with a component registry.
 */
#pragma once

#include "engine/scene/templates/ComponentRegistry.h"

namespace Borea {

void RegisterQuestComponents(Engine::ComponentRegistry& registry);

}  // namespace Borea
