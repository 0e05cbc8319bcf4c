#pragma once

#include "engine/scene/templates/ComponentRegistry.h"

namespace Borea {

void RegisterFrameworkComponents(Engine::ComponentRegistry& registry);

}  // namespace Borea
