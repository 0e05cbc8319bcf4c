/*
 * Answers questions about a workshop and its settler from the world's records, without changing
 * them.
 */
#include "buildings/smithy/WorkshopRules.h"

#include "base/Sequences.h"
#include "model/world/World.h"

namespace Borea {

bool NeedsWorker(const Shared<Building>& building) {
    return !building || building->State == BuildingState::Locked || building->State == BuildingState::Idle;
}

Shared<Npc> WorkerCandidate(const World& world, const std::string& buildingId) {
    // Settlers without a building are passed over, and no match gives null.
    return FirstOrDefault(world.Npc,
                          [&](const Shared<Npc>& npc) { return npc->Building && npc->Building->Id == buildingId; });
}

bool IsWorkerAtWork(const World& world, const std::string& buildingId) {
    const Shared<Building> building = world.FindBuilding(buildingId);
    // The empty check protects the access to the first place below. Settlers in later places do
    // not count, even if they stand in the building.
    if (!building || building->NpcIndices.empty()) return false;
    const Shared<Npc> worker = world.FindNpc(building->NpcIndices[0]->NpcId);
    return worker && worker->CurrentLocationId == buildingId;
}

}  // namespace Borea
