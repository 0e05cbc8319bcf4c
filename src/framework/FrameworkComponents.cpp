#include "framework/FrameworkComponents.h"

#include "framework/overlays/BoreaUiService.h"

namespace Borea {

void RegisterFrameworkComponents(Engine::ComponentRegistry& registry) {
    registry.Add<BoreaUiService>();
}

}  // namespace Borea
