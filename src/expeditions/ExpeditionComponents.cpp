#include "expeditions/ExpeditionComponents.h"

#include "expeditions/hud/CoreExpeditionUiBehaviour.h"
#include "expeditions/objectives/ObjectiveView.h"
#include "expeditions/objectives/ObjectivesBehaviour.h"
#include "expeditions/results/ExpeditionBonusView.h"
#include "expeditions/results/ExpeditionCompleteOverlay.h"
#include "expeditions/results/ExpeditionCompleteView.h"
#include "expeditions/results/ExpeditionOfferView.h"
#include "expeditions/results/ExpeditionQuestRewardsOverlay.h"
#include "expeditions/results/ExpeditionResourcesOverlay.h"

namespace Borea {

void RegisterExpeditionComponents(Engine::ComponentRegistry& registry) {
    registry.Add<CoreExpeditionUiBehaviour, ObjectivesBehaviour, ObjectiveView>();
    registry.Add<ExpeditionCompleteOverlay, ExpeditionCompleteView, ExpeditionBonusView, ExpeditionOfferView,
                 ExpeditionQuestRewardsOverlay, ExpeditionResourcesOverlay>();
}

}  // namespace Borea
