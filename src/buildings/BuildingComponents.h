/*
 * Declares the one entry point that registers the building components.
 */
#pragma once

#include "engine/scene/templates/ComponentRegistry.h"

namespace Borea {

void RegisterBuildingComponents(Engine::ComponentRegistry& registry);

}  // namespace Borea
