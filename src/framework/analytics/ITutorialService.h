#pragma once

#include "base/Task.h"
#include "model/user/TutorialStepType.h"

namespace Borea {

/// Reports the steps of the opening tutorial to analytics.
class ITutorialService {
public:
    virtual ~ITutorialService() = default;

    /// Each step is reported once for a player, however often it is reached.
    virtual Task<> EventAsync(TutorialStepType stepType) = 0;
};

}  // namespace Borea
