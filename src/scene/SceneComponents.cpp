#include "scene/SceneComponents.h"

#include "scene/core/CoreBehaviour.h"
#include "scene/core/WorldBehaviour.h"
#include "scene/hud/JoystickBehaviour.h"

namespace Borea {

void RegisterSceneComponents(Engine::ComponentRegistry& registry) {
    // TODO(scene): the folder's components.
    registry.Add<CoreBehaviour, WorldBehaviour>();
    registry.Add<JoystickBehaviour>();
}

}  // namespace Borea
