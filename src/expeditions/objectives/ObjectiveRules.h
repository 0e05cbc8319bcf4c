#pragma once

#include "model/collectables/Amountable.h"
#include "model/collectables/Collectable.h"
#include "model/expeditions/Expedition.h"
#include "model/expeditions/ExpeditionLevel.h"

namespace Borea {

struct ParamsWrapper;
struct World;

/// What an objective needs before it can be met: the keys of the locked settlers, or what its blockers ask for.
struct ObjectiveNeed {
    /// None when the objective needs nothing, or is met.
    CollectableType Type = CollectableType::None;
    int Amount = 0;
    /// Whether the character carries less than that.
    bool Missing = false;
};

inline namespace ObjectiveRules {

/// The configured level that a running expedition plays: its locality and level, and the variant of the quest when
/// the expedition counts for one. None when the configuration has no such level.
Shared<ExpeditionLevel> TrackedLevel(const ParamsWrapper& params, const Expedition& expedition,
                                     const std::string* questId);

/// The progress entry of the running expedition for the objective, whatever its amount; none before any progress.
Shared<IAmountable> ProgressOf(const Expedition& expedition, const IAmountable& objective);

/// What the objective needs now that `done` of it is done.
ObjectiveNeed NeedOf(const World& world, const ParamsWrapper& params, const IAmountable& objective, int done);

/// Whether two progress values are the same as far as reporting goes.
bool SameProgress(float a, float b);

}  // namespace ObjectiveRules

}  // namespace Borea
