/*
 * Declares the call that registers the SDK's own scene components.
 */
#pragma once

#include "engine/scene/templates/ComponentRegistry.h"

namespace Borea {

void RegisterSdkComponents(Engine::ComponentRegistry& registry);

}  // namespace Borea
