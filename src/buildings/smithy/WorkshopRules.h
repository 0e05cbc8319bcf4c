#pragma once

#include <string>

#include "model/Model.h"

namespace Borea {

struct Building;
struct Npc;
struct World;

/// A workshop waits for its worker while it is not in the world, is locked or is idle.
bool NeedsWorker(const Shared<Building>& building);

/// The settler who is to work in the building, wherever they are now: the first whose building it is.
Shared<Npc> WorkerCandidate(const World& world, const std::string& buildingId);

/// Whether the settler of the building's first place stands in the building.
bool IsWorkerAtWork(const World& world, const std::string& buildingId);

}  // namespace Borea
