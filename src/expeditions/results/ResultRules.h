#pragma once

#include <vector>

#include "model/collectables/Amountable.h"
#include "model/collectables/Collectable.h"
#include "model/expeditions/Expedition.h"
#include "model/expeditions/ExpeditionLevel.h"

namespace Borea {

struct ParamsWrapper;
struct World;

/// What an expedition's end shows: what was achieved, and what was gathered to be brought home.
struct ExpeditionResults {
    std::vector<Shared<IAmountable>> Loot;
    List<Collectable>::Vector Gathered;
};

inline namespace ResultRules {

/// The configured level of the running expedition, the variant of its quest or the plain entry; none when absent.
Shared<ExpeditionLevel> ResultLevel(const ParamsWrapper& params, const Expedition& expedition);

/// The loot, in the expedition's order, and the carried collectables that go home, those of the character's own
/// inventory first. The level's required goods are neither.
ExpeditionResults ResultsOf(const World& world, const ParamsWrapper& params);

/// The amount with the bonus fraction added, to the nearest whole number.
int WithBonus(int amount, float bonus);

/// What the bonus adds to each gathered collectable, in their order; 0 where it adds nothing.
List<Collectable> BonusExtras(const List<Collectable>::Vector& gathered, float bonus);

}  // namespace ResultRules

}  // namespace Borea
