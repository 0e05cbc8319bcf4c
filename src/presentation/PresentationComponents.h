/*
 * Declares the one call that registers the presentation layer's component types.
 */
#pragma once

#include "engine/scene/templates/ComponentRegistry.h"

namespace Borea {

void RegisterPresentationComponents(Engine::ComponentRegistry& registry);

}  // namespace Borea
