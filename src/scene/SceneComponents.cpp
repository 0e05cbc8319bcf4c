#include "scene/SceneComponents.h"

#include "scene/core/CoreBehaviour.h"
#include "scene/core/WorldBehaviour.h"
#include "scene/hud/BubbleCostView.h"
#include "scene/hud/ButtonView.h"
#include "scene/hud/CollectablesView.h"
#include "scene/hud/ComingSoonBehaviour.h"
#include "scene/hud/CoreDefaultUiBehaviour.h"
#include "scene/hud/JoystickBehaviour.h"
#include "scene/hud/PeopleCountView.h"
#include "scene/hud/UiDebugView.h"
#include "scene/hud/UpgradeItemLayoutView.h"
#include "scene/travel/ChangeCityView.h"
#include "scene/travel/ExpeditionView.h"
#include "scene/travel/SignBehaviour.h"

namespace Borea {

void RegisterSceneComponents(Engine::ComponentRegistry& registry) {
    registry.Add<CoreBehaviour, WorldBehaviour>();
    registry.Add<CoreDefaultUiBehaviour, CollectablesView, PeopleCountView, UpgradeItemLayoutView>();
    registry.Add<JoystickBehaviour, ComingSoonBehaviour, UiDebugView, BubbleCostView, ButtonView>();
    registry.Add<ChangeCityView, ExpeditionView, SignBehaviour>();
}

}  // namespace Borea
