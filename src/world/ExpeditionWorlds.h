#pragma once

#include <vector>

#include "model/expeditions/ExpeditionLevel.h"
#include "model/world/World.h"

namespace Borea {

struct ParamsWrapper;

/// The temporary world of a level: the currencies, the journal, the tools and the whole stock of each required item.
Shared<World> ExpeditionWorldFrom(const World& home, const ExpeditionLevel& level, const ParamsWrapper& params,
                                  DateTime now);

/// The home world with the expedition's currencies, journal and refills, and with what the character carries back in
/// place of what it took along. Gate keys stay behind.
Shared<World> WithExpeditionResults(const World& home, const World& expedition, const ParamsWrapper& params);

/// The kinds of collectable that a level requires, each once.
std::vector<CollectableType> RequiredTypesOf(const ExpeditionLevel& level);

}  // namespace Borea
