/*
 * Hands the component types of the world objects to a registry, in one function that names each
 * type as a template argument. The long list of includes serves those names. The function holds no
 * state and keeps no reference to the registry after it returns.
 */
#include "objects/ObjectComponents.h"

#include "objects/blockers/BarrierBlockerBehaviour.h"
#include "objects/blockers/CountdownView.h"
#include "objects/blockers/GateBlockerBehaviour.h"
#include "objects/blockers/RepairBlockerBehaviour.h"
#include "objects/effects/BuildingItemAppearBehaviour.h"
#include "objects/hurdles/HurdleAnimationBehaviour.h"
#include "objects/hurdles/HurdleBehaviour.h"
#include "objects/hurdles/HurdlePlaceholder.h"
#include "objects/hurdles/HurdlesBehavior.h"
#include "objects/hurdles/HurdlesBufferRenderer.h"
#include "objects/hurdles/HurdlesDefaultRenderer.h"
#include "objects/hurdles/HurdlesGroupBehaviour.h"
#include "objects/ice/AufeisBehaviour.h"
#include "objects/ice/AufeisHurdleBehaviour.h"
#include "objects/offers/DropOfferBehaviour.h"
#include "objects/offers/OfferBehaviour.h"
#include "objects/offers/RewardedOfferBehaviour.h"
#include "objects/sinks/BubbleSinkView.h"
#include "objects/sinks/FactorySinkView.h"
#include "objects/sinks/ProvisionSinkView.h"
#include "objects/sinks/SinkBehaviour.h"
#include "objects/sinks/SinkColliderBehaviour.h"
#include "objects/sinks/SinksBehaviour.h"
#include "objects/sinks/TroughSinkView.h"
#include "objects/snow/ObstacleBehaviour.h"
#include "objects/snow/ObstacleCleanerBehaviour.h"
#include "objects/sources/CollectBehaviour.h"
#include "objects/sources/CollectableFlyBehaviour.h"
#include "objects/sources/SourceBehaviour.h"
#include "objects/sources/SourcesBehaviour.h"
#include "objects/sources/ToolBehaviour.h"
#include "objects/timers/ActivityProgressView.h"
#include "objects/timers/ActivityTimerView.h"
#include "objects/timers/ActivityTriggerBehaviour.h"
#include "objects/timers/ActivityView.h"
#include "objects/timers/AdsSkipTimeView.h"
#include "objects/timers/CurrencySkipTimeView.h"
#include "objects/timers/PopupSkipTimeView.h"
#include "objects/timers/ProgressView.h"
#include "objects/triggers/BuildingUiTriggerBehaviour.h"
#include "objects/triggers/FloorTriggerBehaviour.h"
#include "objects/triggers/LadderBehaviour.h"
#include "objects/triggers/LadderTriggerBehaviour.h"
#include "objects/triggers/TransportTriggerBehaviour.h"
#include "objects/triggers/TriggersBehaviour.h"

namespace Borea {

// A component left out of these lists still compiles, and nothing here reports the omission, so a
// new component needs both its header above and its name below.
void RegisterObjectComponents(Engine::ComponentRegistry& registry) {
    // `BlockerBehaviour` itself is not listed: its `SinkPoints` is pure virtual, so no instance of
    // it can be made. The bridge and ladder blockers have no include under their own names and
    // come in through the other headers.
    registry.Add<BarrierBlockerBehaviour, BridgeBlockerBehaviour, CountdownView, GateBlockerBehaviour,
                 LadderBlockerBehaviour>();
    // Both hurdle renderers are registered; no choice between them is made here.
    registry.Add<HurdleAnimationBehaviour, HurdleBehaviour, HurdlePlaceholder, HurdlesBehavior, HurdlesBufferRenderer,
                 HurdlesDefaultRenderer, HurdlesGroupBehaviour>();
    registry.Add<CollectableFlyBehaviour>();
    registry.Add<ActivityProgressView, ActivityTimerView, ActivityTriggerBehaviour, ActivityView, AdsSkipTimeView,
                 CurrencySkipTimeView, PopupSkipTimeView>();
    // The calls do not follow the folders strictly: these three come from triggers, effects and
    // timers.
    registry.Add<BuildingUiTriggerBehaviour, BuildingItemAppearBehaviour, ProgressView>();
    registry.Add<OfferBehaviour, DropOfferBehaviour, RewardedOfferBehaviour>();
    registry.Add<AufeisBehaviour, AufeisHurdleBehaviour>();
    // `DefaultSinkView` likewise has no include of its own name, so removing a sink header that
    // looks unused may take it away.
    registry.Add<BubbleSinkView, DefaultSinkView, FactorySinkView, ProvisionSinkView, SinkBehaviour,
                 SinkColliderBehaviour, SinksBehaviour, TroughSinkView>();
    registry.Add<ObstacleBehaviour, ObstacleCleanerBehaviour>();
    registry.Add<CollectBehaviour, SourceBehaviour, SourcesBehaviour, ToolBehaviour>();
    registry.Add<FloorTriggerBehaviour, LadderBehaviour, LadderTriggerBehaviour, TransportTriggerBehaviour,
                 TriggersBehaviour>();
}

}  // namespace Borea
