/*
 * Turns the journal's progress text into a number according to the target's type.
 */
#include "model/quests/Journal.h"

#include "base/Text.h"

namespace Borea {

int Journal::ValueAmount(TargetValueType type) const {
    // Empty text is tested first so that `ParseInt` is not given it.
    if (type == TargetValueType::Npc) return CurrentValue.empty() ? 0 : ParseInt(CurrentValue);
    return QuestExtensions::AmountOf(CurrentValue, type);
}

}  // namespace Borea
