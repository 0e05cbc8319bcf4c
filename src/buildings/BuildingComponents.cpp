/*
 * Adds the component types of the buildings to a registry that the caller supplies. The work is
 * one flat run of calls without conditions, and each call passes types only, no objects or names.
 * The blocks mostly follow the folders of the headers above, so a new component needs both its
 * include and a line in the block of its folder.
 */
#include "buildings/BuildingComponents.h"

#include "buildings/ads/BuildingAdBehaviour.h"
#include "buildings/audio/CommonBuildingAudioBehaviour.h"
#include "buildings/audio/SmithyAudioBehaviour.h"
#include "buildings/bonfire/BonfireBehaviour.h"
#include "buildings/bonfire/BonfireFxBehaviour.h"
#include "buildings/boxes/BoxCollectablesView.h"
#include "buildings/core/BuildingBehaviour.h"
#include "buildings/core/BuildingBuildBehaviour.h"
#include "buildings/core/BuildingBuildView.h"
#include "buildings/core/BuildingConstructionBehaviour.h"
#include "buildings/core/BuildingNpcPositionBehaviour.h"
#include "buildings/core/BuildingRequiredToolBehaviour.h"
#include "buildings/core/ClosedBuildingBehaviour.h"
#include "buildings/counter/CounterBehaviour.h"
#include "buildings/counter/CounterBoxBehaviour.h"
#include "buildings/dogsled/DogSledBehaviour.h"
#include "buildings/dormitory/DormitoryBehaviour.h"
#include "buildings/effects/BuildingEffectsBehaviour.h"
#include "buildings/effects/BuildingFrameBehaviour.h"
#include "buildings/emitters/EmitterBehaviour.h"
#include "buildings/emitters/EmitterHurdleBehaviour.h"
#include "buildings/emitters/EmitterTileBehaviour.h"
#include "buildings/expeditions/ExpeditionsView.h"
#include "buildings/factory/FactoryBehaviour.h"
#include "buildings/factory/FactoryCollectableView.h"
#include "buildings/factory/FactoryView.h"
#include "buildings/interior/BuildingDoorBehaviour.h"
#include "buildings/interior/BuildingInsideBehaviour.h"
#include "buildings/interior/BuildingRoofBehaviour.h"
#include "buildings/repair/BuildingAnimationBrokenBehaviour.h"
#include "buildings/repair/BuildingCommonBrokenBehaviour.h"
#include "buildings/repair/BuildingRepairEffectView.h"
#include "buildings/saloon/SaloonBehaviour.h"
#include "buildings/saloon/SaloonRatBehaviour.h"
#include "buildings/smithy/HuntersLodgeBehaviour.h"
#include "buildings/smithy/SmithAnimationListener.h"
#include "buildings/smithy/SmithyAnvilBehaviour.h"
#include "buildings/smithy/SmithyBehaviour.h"
#include "buildings/smithy/SmithyStateChanger.h"
#include "buildings/train/TrainAnimationBehaviour.h"
#include "buildings/train/TrainBehaviour.h"
#include "buildings/train/TrainReceiveCollectablesBehaviour.h"
#include "buildings/train/TrainSendCollectablesBehaviour.h"
#include "buildings/train/TrainVisualBehaviour.h"
#include "buildings/upgrades/ActivityNotificationView.h"
#include "buildings/upgrades/NoWorkerHintView.h"
#include "buildings/upgrades/NotificationsBehaviour.h"
#include "buildings/upgrades/UpgradeDetailsCell.h"
#include "buildings/upgrades/UpgradeView.h"
#include "buildings/views/ArchaeologicalTentView.h"
#include "buildings/views/ClosedHintView.h"
#include "buildings/views/SignView.h"
#include "buildings/views/SourceView.h"
#include "buildings/views/TradingPostView.h"

namespace Borea {

// Keeps no state of its own: the registry belongs to the caller, who also decides when it is
// filled. Each type is named once here, so a second call with the same registry would add all of
// them again.
void RegisterBuildingComponents(Engine::ComponentRegistry& registry) {
    // Field names such as "collectableViews" are given by the class itself in Describe, so
    // renaming a field needs no change here.
    registry.Add<BuildingAdBehaviour>();

    registry.Add<CommonBuildingAudioBehaviour>();
    // Stands with the other audio component, as its header does, and not in the smithy block
    // further down.
    registry.Add<SmithyAudioBehaviour>();

    registry.Add<BonfireBehaviour>();
    registry.Add<BonfireFxBehaviour>();

    registry.Add<BoxCollectablesView>();

    // BuildingAdBehaviour searches its parents for this type when it is given no building. That
    // search works on placed objects, so it sets no order between the two calls.
    registry.Add<BuildingBehaviour>();
    registry.Add<BuildingBuildBehaviour>();
    registry.Add<BuildingBuildView>();
    registry.Add<BuildingConstructionBehaviour>();
    registry.Add<BuildingNpcPositionBehaviour>();
    registry.Add<BuildingRequiredToolBehaviour>();
    registry.Add<ClosedBuildingBehaviour>();

    // Two folders share this block, dormitory and counter.
    registry.Add<DormitoryBehaviour>();
    registry.Add<CounterBehaviour>();
    registry.Add<CounterBoxBehaviour>();

    registry.Add<BuildingEffectsBehaviour>();
    registry.Add<BuildingFrameBehaviour>();

    // Expeditions and the dog sled also share a block, though their headers lie in separate
    // folders.
    registry.Add<ExpeditionsView>();
    registry.Add<DogSledBehaviour>();

    registry.Add<FactoryBehaviour>();
    registry.Add<FactoryCollectableView>();
    registry.Add<FactoryView>();

    registry.Add<BuildingDoorBehaviour>();
    registry.Add<BuildingInsideBehaviour>();
    registry.Add<BuildingRoofBehaviour>();

    registry.Add<BuildingAnimationBrokenBehaviour>();
    registry.Add<BuildingCommonBrokenBehaviour>();
    registry.Add<BuildingRepairEffectView>();

    // The hunters' lodge is listed here because its header lies in the smithy folder.
    registry.Add<HuntersLodgeBehaviour>();
    registry.Add<SmithAnimationListener>();
    registry.Add<SmithyAnvilBehaviour>();
    registry.Add<SmithyBehaviour>();
    registry.Add<SmithyStateChanger>();

    registry.Add<SaloonBehaviour>();
    registry.Add<SaloonRatBehaviour>();

    registry.Add<TrainAnimationBehaviour>();
    registry.Add<TrainBehaviour>();
    registry.Add<TrainReceiveCollectablesBehaviour>();
    registry.Add<TrainSendCollectablesBehaviour>();
    registry.Add<TrainVisualBehaviour>();

    registry.Add<ActivityNotificationView>();
    registry.Add<NoWorkerHintView>();
    registry.Add<NotificationsBehaviour>();
    registry.Add<UpgradeDetailsCell>();
    registry.Add<UpgradeView>();

    // These come from the common views folder. Views with a feature folder of their own, such as
    // FactoryView and ExpeditionsView, are added in the block of that feature.
    registry.Add<ArchaeologicalTentView>();
    registry.Add<ClosedHintView>();
    registry.Add<SignView>();
    registry.Add<SourceView>();
    registry.Add<TradingPostView>();
    // The one call that takes several types. Check how ComponentRegistry::Add treats a list before
    // splitting it, reordering it or adding a type to it.
    registry.Add<EmitterBehaviour, EmitterHurdleBehaviour, EmitterTileBehaviour>();
}

}  // namespace Borea
