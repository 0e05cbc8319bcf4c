#pragma once

#include "engine/scene/templates/ComponentRegistry.h"

namespace Borea {

/// Makes the components of every game folder known to templates.
void RegisterGameComponents(Engine::ComponentRegistry& registry);

}  // namespace Borea
