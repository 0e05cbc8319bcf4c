#include "presentation/PresentationComponents.h"

#include "presentation/render/RenderObjectBehaviour.h"

namespace Borea {

void RegisterPresentationComponents(Engine::ComponentRegistry& registry) {
    registry.Add<RenderObjectBehaviour>();
}

}  // namespace Borea
