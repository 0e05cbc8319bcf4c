#pragma once

#include "base/DateTime.h"
#include "world/store/IStore.h"

namespace Borea {

struct ParamsWrapper;

/// Gives back one unit of energy for each interval that has passed, up to the cap. The running interval is an activity
/// of the world, so time away from the game counts too.
void TryUpdateEnergy(IStore<World>& store, const ParamsWrapper& params, DateTime now);

}  // namespace Borea
