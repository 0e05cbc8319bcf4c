#pragma once

#include <vector>

#include "model/expeditions/Expedition.h"
#include "model/expeditions/ExpeditionLevel.h"

namespace Borea {

struct ParamsWrapper;

inline namespace ExpeditionHudRules {

/// The configured variant of the running expedition's level that requires goods to be held, if any.
Shared<ExpeditionLevel> HudLevel(const ParamsWrapper& params, const Expedition& expedition);

/// The kinds of collectable that the level requires, each once, in their order; tools are left out.
std::vector<CollectableType> RequiredTypes(const ExpeditionLevel& level);

}  // namespace ExpeditionHudRules

}  // namespace Borea
