/*
 * Finds the level variant whose required goods the HUD sets apart, and lists the types of those
 * goods.
 */
#include "expeditions/hud/ExpeditionHudRules.h"

#include <algorithm>

#include "base/Sequences.h"
#include "model/params/ParamsWrapper.h"

namespace Borea {

// Locality, level and quest must all match, and a variant without requirements is skipped. The
// first match wins; with none the result is null.
Shared<ExpeditionLevel> ExpeditionHudRules::HudLevel(const ParamsWrapper& params, const Expedition& expedition) {
    const List<ExpeditionLevel> levels = params.Expeditions ? params.Expeditions->Levels : nullptr;
    return FirstOrDefault(levels, [&](const Shared<ExpeditionLevel>& level) {
        return level->Locality == expedition.Locality && level->Level == expedition.Level &&
               level->ExpeditionQuestId == expedition.QuestId && level->Required.IsPresent();
    });
}

std::vector<CollectableType> ExpeditionHudRules::RequiredTypes(const ExpeditionLevel& level) {
    std::vector<CollectableType> types;
    for (const Shared<ExpeditionItem>& item : level.Required) {
        // Keeps the order of first appearance, so types A, B, A give A, B. The HUD relies on it
        // when it takes the front one.
        if (item && item->Collectable && !Contains(types, item->Collectable->Type)) {
            types.push_back(item->Collectable->Type);
        }
    }
    return types;
}

}  // namespace Borea
