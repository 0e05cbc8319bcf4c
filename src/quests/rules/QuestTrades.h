#pragma once

#include "model/activities/TraderValue.h"

namespace Borea {

struct ParamsWrapper;

/// The trader's offer of that kind at that position of the quest line: of several, the one that opened last.
Shared<TraderValue> FindOffer(CollectableType type, int questIndex, const ParamsWrapper& params);

/// The trader's offers of that tool.
List<TraderValue> FindOffers(ToolType type, const ParamsWrapper& params);

}  // namespace Borea
