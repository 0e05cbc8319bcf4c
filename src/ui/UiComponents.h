/*
 * Declares the one call that registers the interface's components.
 */
#pragma once

#include "engine/scene/templates/ComponentRegistry.h"

namespace Borea {

void RegisterUiComponents(Engine::ComponentRegistry& registry);

}  // namespace Borea
