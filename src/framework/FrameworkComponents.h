/*
 * Declares the one call that enters the framework's components in a registry.
 */
#pragma once

#include "engine/scene/templates/ComponentRegistry.h"

namespace Tarnis {

void RegisterFrameworkComponents(Engine::ComponentRegistry& registry);

}  // namespace Tarnis
