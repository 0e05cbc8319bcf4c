#pragma once

#include <vector>

#include "model/collectables/Amountable.h"
#include "model/collectables/Collectable.h"
#include "model/expeditions/Expedition.h"
#include "model/expeditions/ExpeditionLevel.h"
#include "model/expeditions/Objectives.h"

namespace Borea {

inline namespace ExpeditionExtensions {

/// The progress entries: destroyed, collected, slain, rescued and unblocked, in that order.
std::vector<Shared<IAmountable>> AsObjectives(const Expedition& expedition);

/// A copy with the item added to the progress entry of its type, or appended. Names match in any letter case.
Shared<Expedition> AddSafe(const Expedition& expedition, const Collectable& item);
Shared<Expedition> AddSafe(const Expedition& expedition, const Destroyable& item);
Shared<Expedition> AddSafe(const Expedition& expedition, const Slayable& item);
Shared<Expedition> AddSafe(const Expedition& expedition, const Rescuable& item);
Shared<Expedition> AddSafe(const Expedition& expedition, const Blockerable& item);

/// The share of all the level's objectives that is done, each counted up to its amount; 1 when they ask for nothing.
float AsObjectivesProgress(const Expedition& expedition, const ExpeditionLevel& level);

/// The share of one objective that is done; 0 unless both the level and the progress have it.
float AsObjectiveProgress(const Expedition& expedition, const ExpeditionLevel& level, const IAmountable& objective);

}  // namespace ExpeditionExtensions

}  // namespace Borea
