/*
 * Adds the component types of the pier, the shoals, the boat and the drop trigger to the given
 * registry in one call; a new component of this group belongs in the same list.
 */
#include "activities/fishing/BoatBehaviour.h"
#include "activities/fishing/FishBehaviour.h"
#include "activities/fishing/FishingBehaviour.h"
#include "activities/fishing/PierBehaviour.h"
#include "engine/scene/templates/ComponentRegistry.h"

namespace Borea {

void RegisterFishingComponents(Engine::ComponentRegistry& registry) {
    registry.Add<PierBehaviour, FishBehaviour, FishingBehaviour, BoatBehaviour, BoatMovementBehaviour, BoatNetBehaviour,
                 BoatUiBehaviour, BoatAudioBehaviour, BoatPaddlesBehaviour, BoatSwayBehaviour, DropTriggerBehaviour>();
}

}  // namespace Borea
