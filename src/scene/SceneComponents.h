/*
 * Declares the call that fills a component registry for the core scene.
 */
#pragma once

#include "engine/scene/templates/ComponentRegistry.h"

namespace Borea {

void RegisterSceneComponents(Engine::ComponentRegistry& registry);

}  // namespace Borea
