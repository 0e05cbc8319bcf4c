/*
 * Hands the registry the component types of the core scene, its HUD and its travel objects. It
 * keeps no state, and the template arguments alone name the types, so a component added to these
 * groups is listed here as well.
 */
#include "scene/SceneComponents.h"

#include "scene/core/CoreBehaviour.h"
#include "scene/core/WorldBehaviour.h"
#include "scene/hud/BubbleCostView.h"
#include "scene/hud/ComingSoonBehaviour.h"
#include "scene/hud/CoreDefaultUiBehaviour.h"
#include "scene/hud/JoystickBehaviour.h"
#include "scene/hud/PeopleCountView.h"
#include "scene/travel/ChangeCityView.h"
#include "scene/travel/SignBehaviour.h"
#include "scene/travel/TransitionBehaviour.h"

namespace Borea {

void RegisterSceneComponents(Engine::ComponentRegistry& registry) {
    registry.Add<CoreBehaviour, WorldBehaviour>();
    registry.Add<CoreDefaultUiBehaviour, PeopleCountView>();
    registry.Add<JoystickBehaviour, ComingSoonBehaviour, BubbleCostView>();
    registry.Add<ChangeCityView, SignBehaviour, TransitionBehaviour>();
}

}  // namespace Borea
