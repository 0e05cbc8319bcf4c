/*
 * Declares the single entry point that adds the settler components to a registry.
 */
#pragma once

#include "engine/scene/templates/ComponentRegistry.h"

namespace Borea {

void RegisterSettlerComponents(Engine::ComponentRegistry& registry);

}  // namespace Borea
