/*
 * Tells whether a quest has at least one reward of a positive amount; an empty list has none.
 */
#include "model/expeditions/ExpeditionQuestExtensions.h"

#include <algorithm>

namespace Borea {

inline namespace ExpeditionQuestExtensions {

bool HasRewards(const ExpeditionQuest& quest) {
    return std::ranges::any_of(quest.Rewards, [](const Shared<Collectable>& reward) { return reward->Amount > 0; });
}

}  // namespace ExpeditionQuestExtensions

}  // namespace Borea
