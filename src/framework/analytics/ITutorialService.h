#pragma once

#include "base/Task.h"
#include "model/user/TutorialStepType.h"

namespace Tarnis {

/// Reports the steps of the opening tutorial to analytics.
class ITutorialService {
public:
    virtual ~ITutorialService() = default;

    /// Each step is reported once for a player, however often it is reached.
    virtual Task<> EventAsync(Borea::TutorialStepType stepType) = 0;
};

}  // namespace Tarnis
