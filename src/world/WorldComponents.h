/*
 * Declares the one call that registers this folder's scene components.
 */
#pragma once

#include "engine/scene/templates/ComponentRegistry.h"

namespace Borea {

void RegisterWorldComponents(Engine::ComponentRegistry& registry);

}  // namespace Borea
