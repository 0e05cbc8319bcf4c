/*
 * Derives an expedition's results from the world and the configured levels, without changing
 * either. ResultsOf finds the level through ResultLevel, filters the carried goods into Gathered,
 * and then builds Loot from the objectives and from Gathered, so that order matters. The bonus
 * functions share one rounding rule, which keeps shown totals and granted extras in step.
 */
#include "expeditions/results/ResultRules.h"

#include <algorithm>

#include "base/Math.h"
#include "base/Sequences.h"
#include "expeditions/hud/ExpeditionHudRules.h"
#include "model/params/ParamsWrapper.h"
#include "model/world/World.h"

namespace Borea {

namespace {

// Matches by type alone and does not compare amounts: 2 done of 5 asked is still listed, with 2.
// Null entries and those with nothing done are skipped, and the loot shares the expedition's
// entries instead of copying them.
template <class Kind>
void AppendLoot(std::vector<Shared<IAmountable>>& loot, const List<Kind>& done, const List<Kind>& asked) {
    for (const Shared<Kind>& entry : done) {
        if (!entry || entry->Amount <= 0) continue;
        if (Any(asked, [&](const Shared<Kind>& objective) { return objective->UnsafeType() == entry->UnsafeType(); })) {
            loot.push_back(entry);
        }
    }
}

}  // namespace

// The quest id must match along with locality and number, since a quest's variant can share both
// with the plain level.
Shared<ExpeditionLevel> ResultRules::ResultLevel(const ParamsWrapper& params, const Expedition& expedition) {
    const List<ExpeditionLevel> levels = params.Expeditions ? params.Expeditions->Levels : nullptr;
    return FirstOrDefault(levels, [&](const Shared<ExpeditionLevel>& level) {
        return level->Locality == expedition.Locality && level->Level == expedition.Level &&
               level->ExpeditionQuestId == expedition.QuestId;
    });
}

ExpeditionResults ResultRules::ResultsOf(const World& world, const ParamsWrapper& params) {
    ExpeditionResults results;
    if (!world.Expedition) return results;
    const Expedition& expedition = *world.Expedition;
    const Shared<ExpeditionLevel> level = ResultLevel(params, expedition);
    const ExpeditionLevel blank;
    // The blank level stands in when none is configured, so the code below needs no null checks.
    const ExpeditionLevel& asked = level ? *level : blank;
    const std::vector<CollectableType> required = RequiredTypes(asked);

    const List<Collectable> carried = InventorySafe(world, InventoryType::Character);
    // Two passes over the same list put the character's own goods first and keep the carried order
    // within each group. If only B of A, B, C is the character's own, the result is B, A, C.
    for (const bool ownInventory : {true, false}) {
        for (const Shared<Collectable>& item : carried) {
            if (item->Amount <= 0 || IsIgnoreFromExpedition(item->Type) || Contains(required, item->Type)) {
                continue;
            }
            if ((AsInventoryType(item->Type) == InventoryType::Character) == ownInventory) {
                results.Gathered.push_back(item);
            }
        }
    }

    AppendLoot(results.Loot, expedition.Destroys, asked.DestroyObjectives);
    AppendLoot(results.Loot, expedition.Slays, asked.SlayObjectives);
    AppendLoot(results.Loot, expedition.Rescues, asked.ResqueObjectives);
    AppendLoot(results.Loot, expedition.Blockers, asked.BlockerableObjectives);
    // Searches the filtered goods, so an item that was left out above cannot return as loot.
    for (const Shared<Collectable>& item : results.Gathered) {
        if (Any(asked.CollectObjectives,
                [&](const Shared<Collectable>& objective) { return objective->Type == item->Type; })) {
            results.Loot.push_back(item);
        }
    }
    return results;
}

// 7 with a bonus of 0.25 becomes 8.75 and rounds to 9.
int ResultRules::WithBonus(int amount, float bonus) {
    const float raised = (bonus + 1.0f) * static_cast<float>(amount);
    return RoundToInt(raised);
}

// Takes the difference from the rounded total instead of rounding the bonus alone, so amount plus
// extra equals what WithBonus gives: 7 at 0.25 adds 2. An amount of 1 adds 0, and its entry stays
// in the list.
List<Collectable> ResultRules::BonusExtras(const List<Collectable>::Vector& gathered, float bonus) {
    List<Collectable>::Vector extras;
    for (const Shared<Collectable>& item : gathered) {
        extras.push_back(Collectable::Of(item->Type, WithBonus(item->Amount, bonus) - item->Amount));
    }
    return List<Collectable>(std::move(extras));
}

}  // namespace Borea
