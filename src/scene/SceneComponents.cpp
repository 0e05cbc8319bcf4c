#include "scene/SceneComponents.h"

namespace Borea {

void RegisterSceneComponents([[maybe_unused]] Engine::ComponentRegistry& registry) {
    // TODO(scene): the folder's components.
}

}  // namespace Borea
