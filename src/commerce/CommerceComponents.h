/*
 * Declares the single call that registers the commerce components with a registry.
 */
#pragma once

#include "engine/scene/templates/ComponentRegistry.h"

namespace Borea {

void RegisterCommerceComponents(Engine::ComponentRegistry& registry);

}  // namespace Borea
