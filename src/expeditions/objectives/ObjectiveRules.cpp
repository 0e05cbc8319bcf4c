/*
 * Answers questions about a running expedition's objectives from the world and the configuration
 * passed in, keeping no state. NeedOf picks a helper by the kind of objective; both helpers
 * compare a total need with what the character carries. An empty result means there is nothing to
 * fetch.
 */
#include "expeditions/objectives/ObjectiveRules.h"

#include <cmath>
#include <limits>

#include "base/Sequences.h"
#include "base/Text.h"
#include "model/expeditions/BlockerValue.h"
#include "model/expeditions/ExpeditionExtensions.h"
#include "model/params/ParamsWrapper.h"
#include "model/world/World.h"

namespace Borea {

namespace {

// Adds up the amounts of all matching stacks, so a kind split over several slots counts in full.
int CarriedOf(const World& world, CollectableType type) {
    return Sum(InventorySafe(world, InventoryType::Character),
               [type](const Shared<Collectable>& item) { return item->Type == type ? item->Amount : 0; });
}

ObjectiveNeed NeedOfKeys(const World& world) {
    const int locked = static_cast<int>(
        std::ranges::count_if(world.Npc, [](const Shared<Npc>& npc) { return npc->State == NpcState::Locked; }));
    if (locked < 1) return {};
    // One key is needed per locked settler. The amount is the full need and not the shortfall:
    // three locked with two keys carried gives 3, marked as missing.
    return {CollectableType::GateWoodKey, locked, CarriedOf(world, CollectableType::GateWoodKey) < locked};
}

ObjectiveNeed NeedOfBlockers(const World& world, const ParamsWrapper& params, const IAmountable& objective, int done) {
    const List<BlockerValue> blockers = params.Sinks ? params.Sinks->Blockers : nullptr;
    const auto blocker = FirstOrDefault(blockers, [&](const Shared<BlockerValue>& entry) {
        return EqualsIgnoreCase(entry->Type, objective.UnsafeType());
    });
    // Just the first required item of the blocker is considered.
    const Shared<Collectable> each = blocker ? FirstOrDefault(blocker->Required) : nullptr;
    if (!each) return {};
    // Counts the blockers still to do: 5 asked, 2 done and 4 items each give 12. The 1.0 makes
    // this a floating-point product, so large amounts don't overflow an int on the way.
    const int need = TruncateToInt((1.0 * objective.Amount - done) * each->Amount);
    if (need < 1) return {};
    return {each->Type, need, CarriedOf(world, each->Type) < need};
}

}  // namespace

Shared<ExpeditionLevel> ObjectiveRules::TrackedLevel(const ParamsWrapper& params, const Expedition& expedition,
                                                     const std::string* questId) {
    const List<ExpeditionLevel> levels = params.Expeditions ? params.Expeditions->Levels : nullptr;
    return FirstOrDefault(levels, [&](const Shared<ExpeditionLevel>& level) {
        return level->Locality == expedition.Locality && level->Level == expedition.Level &&
               (!questId || level->ExpeditionQuestId == *questId);
    });
}

Shared<IAmountable> ObjectiveRules::ProgressOf(const Expedition& expedition, const IAmountable& objective) {
    return FirstOrDefault(AsObjectives(expedition),
                          [&](const Shared<IAmountable>& entry) { return entry->IsSameObjective(objective); });
}

ObjectiveNeed ObjectiveRules::NeedOf(const World& world, const ParamsWrapper& params, const IAmountable& objective,
                                     int done) {
    if (done >= objective.Amount) return {};
    switch (objective.AmountableType()) {
        case AmountableType::Resqueable: return NeedOfKeys(world);
        case AmountableType::Blockerable: return NeedOfBlockers(world, params, objective, done);
        default: return {};
    }
}

bool ObjectiveRules::SameProgress(float a, float b) {
    // The tolerance grows with the values: near 0.5 it is about 0.0000005. The tiny floor is for
    // two zeros, whose difference of 0 would otherwise fail the strict comparison with a tolerance
    // of 0.
    const float tolerance =
        std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 8 * std::numeric_limits<float>::denorm_min());
    return std::fabs(a - b) < tolerance;
}

}  // namespace Borea
