/*
 * Look-ups and arithmetic over the world and the configuration, with no state kept between calls.
 */
#include "buildings/factory/FactoryRules.h"

#include "model/common/RecordChanges.h"
#include "model/params/ParamsWrapper.h"
#include "model/world/World.h"

namespace Borea {

Shared<FactoryValue> FindFactoryValue(const ParamsWrapper& params, const std::string& id) {
    return FirstOrDefault(OrBlank(params.Factories).Values, HasId(id));
}

Shared<Sink> PredictedSink(const std::string& sinkId, const World& world, const List<Sink>& inFlight) {
    if (const Shared<Sink> predicted = FirstOrDefault(inFlight, HasId(sinkId))) return predicted;
    return world.FindSink(sinkId);
}

bool IsFactoryWorking(const World& world, const std::string& id) {
    const Shared<Factory> factory = FirstOrDefault(world.Factories, HasId(id));
    // Each missing link, from factory to building to slot to worker, ends in false, so a building
    // without slots counts as not working.
    if (!factory || !factory->ActiveItem) return false;
    const Shared<Building> building = world.FindBuilding(id);
    const Shared<NpcIndex> slot = building ? FirstOrDefault(building->NpcIndices) : nullptr;
    const Shared<Npc> worker = slot ? world.FindNpc(slot->NpcId) : nullptr;
    return worker && worker->CurrentLocationId == id;
}

// With a duration of 20 and 5 seconds left the share is 0.75. A duration of zero or less counts as
// done, which avoids the division.
float ProductProgress(float duration, double secondsLeft) {
    return duration > 0 ? 1 - static_cast<float>(secondsLeft / duration) : 1;
}

}  // namespace Borea
