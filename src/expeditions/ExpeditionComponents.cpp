#include "expeditions/ExpeditionComponents.h"

#include "expeditions/levels/ExpeditionLevelItemView.h"
#include "expeditions/levels/ExpeditionLevelView.h"
#include "expeditions/levels/ExpeditionOverlay.h"
#include "expeditions/map/ExpeditionsMapItemView.h"
#include "expeditions/map/ExpeditionsOverlay.h"
#include "expeditions/tools/MissingToolsOverlay.h"

namespace Borea {

void RegisterExpeditionComponents(Engine::ComponentRegistry& registry) {
    registry.Add<ExpeditionsOverlay, ExpeditionsMapDefaultView, ExpeditionsMapLocationView>();
    registry.Add<ExpeditionOverlay, ExpeditionLevelView, ExpeditionLevelLockView, ExpeditionLevelItemView,
                 ExpeditionLevelObjectiveView>();
    registry.Add<MissingToolsOverlay, MissingToolView>();
}

}  // namespace Borea
