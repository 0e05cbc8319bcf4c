#include "scene/SceneComponents.h"

#include "scene/EmptyCoreBehaviour.h"

namespace Borea {

void RegisterSceneComponents(Engine::ComponentRegistry& registry) {
    // TODO(scene): the folder's components.
    registry.Add<EmptyCoreBehaviour>();
}

}  // namespace Borea
