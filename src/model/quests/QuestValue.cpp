/*
 * Tells expedition quests apart and gives a quest's goal as a number.
 */
#include "model/quests/QuestValue.h"

namespace Borea {

bool QuestValue::IsExpeditionQuest() const {
    return ActionType == ActionType::Trigger && TargetValueType == TargetValueType::Expedition;
}

int QuestValue::TargetAsAmount() const {
    // AmountOf gives 0 for settlers, so their ids are counted here: "smith-1,hunter-1" makes 2.
    if (TargetValueType != TargetValueType::Npc) return QuestExtensions::AmountOf(TargetValue, TargetValueType);
    const auto settlers = TargetValueAs<NpcQuestValues>();
    return settlers ? static_cast<int>(settlers->Values.size()) : 0;
}

}  // namespace Borea
