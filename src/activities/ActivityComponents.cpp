/*
 * Puts the component classes of the activities into an engine registry through one call. Trading
 * and fishing go first, each through its own function that is merely declared here, and the
 * collections, entrances and holes are then named directly as template arguments. It holds no
 * state of its own.
 */
#include "activities/ActivityComponents.h"

#include "activities/collections/ArchaeologicalTentBehaviour.h"
#include "activities/collections/CollectionExchangeView.h"
#include "activities/collections/CollectionRequiredView.h"
#include "activities/collections/CollectionsDeveloperTabView.h"
#include "activities/collections/CollectionsOverlay.h"
#include "activities/collections/CollectionsTutorialOverlay.h"
#include "activities/collections/TooltipView.h"
#include "activities/collections/UiTriggerQuestView.h"
#include "activities/entrances/MineBehaviour.h"
#include "activities/entrances/TradingPostBehaviour.h"
#include "activities/holes/HoleBehaviour.h"
#include "activities/holes/HolesBehaviour.h"

namespace Borea {

// These two lines take the place of a header, so their signatures must match the definitions; a
// mismatch shows up at link time.
void RegisterTradingComponents(Engine::ComponentRegistry& registry);
void RegisterFishingComponents(Engine::ComponentRegistry& registry);

void RegisterActivityComponents(Engine::ComponentRegistry& registry) {
    RegisterTradingComponents(registry);
    RegisterFishingComponents(registry);
    // A class named here must be declared by one of the includes above.
    registry.Add<CollectionsOverlay, CollectionsTutorialOverlay, CollectionExchangeView, CollectionRequiredView>();
    registry.Add<TooltipView, CollectionTooltipView, ArchaeologicalTentBehaviour, UiTriggerQuestView>();
    registry.Add<CollectionsDeveloperTabView>();
    registry.Add<MineBehaviour, TradingPostBehaviour>();
    registry.Add<HolesBehaviour, HoleBehaviour, HoleStatesBehaviour, HoleUiNearCharacterBehaviour,
                 HoleRewardOverlayBehaviour>();
}

}  // namespace Borea
