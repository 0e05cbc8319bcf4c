/*
 * Declares the one call that registers the character's component types.
 */
#pragma once

#include "engine/scene/templates/ComponentRegistry.h"

namespace Borea {

void RegisterCharacterComponents(Engine::ComponentRegistry& registry);

}  // namespace Borea
