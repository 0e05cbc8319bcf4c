/*
 * Declares the one call that registers the world objects' components.
 */
#pragma once

#include "engine/scene/templates/ComponentRegistry.h"

namespace Borea {

void RegisterObjectComponents(Engine::ComponentRegistry& registry);

}  // namespace Borea
