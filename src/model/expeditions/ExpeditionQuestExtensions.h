#pragma once

#include "model/expeditions/ExpeditionQuest.h"

namespace Borea {

inline namespace ExpeditionQuestExtensions {

/// Whether the settler who holds the quest has something to hand out for it. A rescue without rewards is the quest
/// line's own, and ends with the line's quest that waits on it.
bool HasRewards(const ExpeditionQuest& quest);

}  // namespace ExpeditionQuestExtensions

}  // namespace Borea
