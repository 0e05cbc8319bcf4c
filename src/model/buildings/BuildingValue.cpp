/*
 * Splits the compact quest text of a building's configuration into records, one for each
 * comma-separated item.
 */
#include "model/buildings/BuildingValue.h"

#include "base/Sequences.h"
#include "base/Text.h"
#include "model/converters/CompactItem.h"

namespace Borea {

List<BuildingStateValue> BuildingValue::StateValues() const {
    if (StateValuesText.empty()) return nullptr;
    return Map(Split(StateValuesText, ','), [](const std::string& text) {
        const CompactItem item{text};
        // The state is optional, and a blank one counts as missing: "quest-3" gives Active,
        // "quest-9:idle" gives Idle.
        const bool namesState = item.Count() > 1 && !IsBlank(item[1]);
        return Share(BuildingStateValue{std::string(Trim(item[0])),
                                        namesState ? ParseEnum<BuildingState>(item[1]) : BuildingState::Active});
    });
}

}  // namespace Borea
