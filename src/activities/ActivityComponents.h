/*
 * Declares the one entry point that fills a given registry with the activities' components.
 */
#pragma once

#include "engine/scene/templates/ComponentRegistry.h"

namespace Borea {

void RegisterActivityComponents(Engine::ComponentRegistry& registry);

}  // namespace Borea
