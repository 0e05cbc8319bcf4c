/*
 * Adds the component types of the expeditions, from map and levels to enemies, indicators,
 * objectives and results, to the registry it is given, and keeps nothing itself.
 */
#include "expeditions/ExpeditionComponents.h"

#include "expeditions/developer/ExpeditionsDeveloperTabView.h"
#include "expeditions/enemies/EnemiesBehaviour.h"
#include "expeditions/enemies/EnemyAnimationBehaviour.h"
#include "expeditions/enemies/EnemyAreaBehaviour.h"
#include "expeditions/enemies/EnemyFxBehaviour.h"
#include "expeditions/enemies/EnemyMovementBehaviour.h"
#include "expeditions/enemies/EnemyPhysicsBehaviour.h"
#include "expeditions/enemies/WolfBehaviour.h"
#include "expeditions/hud/CoreExpeditionUiBehaviour.h"
#include "expeditions/indicators/IndicatorView.h"
#include "expeditions/indicators/IndicatorsBehaviour.h"
#include "expeditions/indicators/IndicatorsView.h"
#include "expeditions/levels/ExpeditionLevelItemView.h"
#include "expeditions/levels/ExpeditionLevelView.h"
#include "expeditions/levels/ExpeditionOverlay.h"
#include "expeditions/levels/ExpeditionView.h"
#include "expeditions/map/ExpeditionsMapItemView.h"
#include "expeditions/map/ExpeditionsOverlay.h"
#include "expeditions/objectives/ObjectiveView.h"
#include "expeditions/objectives/ObjectivesBehaviour.h"
#include "expeditions/results/ExpeditionBonusView.h"
#include "expeditions/results/ExpeditionCompleteOverlay.h"
#include "expeditions/results/ExpeditionCompleteView.h"
#include "expeditions/results/ExpeditionOfferView.h"
#include "expeditions/results/ExpeditionQuestRewardsOverlay.h"
#include "expeditions/results/ExpeditionResourcesOverlay.h"
#include "expeditions/tools/MissingToolsOverlay.h"

namespace Borea {

// The types are template arguments, so a component that is renamed or removed breaks the build
// here instead of going unnoticed. A new one needs its header above and a place in one of these
// calls.
void RegisterExpeditionComponents(Engine::ComponentRegistry& registry) {
    registry.Add<ExpeditionsOverlay, ExpeditionsMapDefaultView, ExpeditionsMapLocationView>();
    // ExpeditionLevelLockView and ExpeditionLevelObjectiveView have no header of their own name
    // above; they come in through the other includes.
    registry.Add<ExpeditionOverlay, ExpeditionLevelView, ExpeditionLevelLockView, ExpeditionLevelItemView,
                 ExpeditionLevelObjectiveView>();
    registry.Add<MissingToolsOverlay, MissingToolView>();
    // ExpeditionView belongs to the levels folder, although it is added beside the developer tab.
    registry.Add<ExpeditionsDeveloperTabView, ExpeditionView>();
    registry.Add<EnemiesBehaviour>();
    registry.Add<EnemyAreaBehaviour>();
    // WolfBehaviour is added, whereas EnemyBehaviour, the type through which EnemiesBehaviour
    // handles the wolves, is not.
    registry.Add<WolfBehaviour>();
    registry.Add<EnemyMovementBehaviour>();
    registry.Add<EnemyAnimationBehaviour>();
    registry.Add<EnemyPhysicsBehaviour>();
    registry.Add<EnemyFxBehaviour>();
    registry.Add<IndicatorsBehaviour>();
    registry.Add<IndicatorsView>();
    registry.Add<IndicatorView>();
    registry.Add<CoreExpeditionUiBehaviour, ObjectivesBehaviour, ObjectiveView>();
    registry.Add<ExpeditionCompleteOverlay, ExpeditionCompleteView, ExpeditionBonusView, ExpeditionOfferView,
                 ExpeditionQuestRewardsOverlay, ExpeditionResourcesOverlay>();
}

}  // namespace Borea
