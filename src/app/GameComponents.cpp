/*
 * Fills the component registry for the whole game by calling one register function per area, from
 * the SDK to the scene. The areas keep their own lists, so a new component normally goes into its
 * area's function, while a new area needs its include and its call here.
 */
#include "app/GameComponents.h"

#include "activities/ActivityComponents.h"
#include "app/RootBehaviour.h"
#include "buildings/BuildingComponents.h"
#include "character/CharacterComponents.h"
#include "commerce/CommerceComponents.h"
#include "expeditions/ExpeditionComponents.h"
#include "framework/FrameworkComponents.h"
#include "objects/ObjectComponents.h"
#include "presentation/PresentationComponents.h"
#include "quests/QuestComponents.h"
#include "scene/SceneComponents.h"
#include "sdk/SdkComponents.h"
#include "settlers/SettlerComponents.h"
#include "ui/UiComponents.h"
#include "world/WorldComponents.h"

namespace Borea {

void RegisterGameComponents(Engine::ComponentRegistry& registry) {
    RegisterSdkComponents(registry);
    RegisterFrameworkComponents(registry);
    RegisterWorldComponents(registry);
    RegisterPresentationComponents(registry);
    RegisterUiComponents(registry);
    RegisterCharacterComponents(registry);
    RegisterObjectComponents(registry);
    RegisterBuildingComponents(registry);
    RegisterSettlerComponents(registry);
    RegisterQuestComponents(registry);
    RegisterExpeditionComponents(registry);
    RegisterCommerceComponents(registry);
    RegisterActivityComponents(registry);
    RegisterSceneComponents(registry);
    // Added directly, since it is the app's own component and comes from none of the areas above.
    registry.Add<RootBehaviour>();
}

}  // namespace Borea
