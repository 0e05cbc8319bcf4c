/*
 * Reports a tutorial step unless the user's properties already hold it, then stores it there.
 */
#include "commerce/analytics/RuntimeTutorialService.h"

#include "base/Sequences.h"
#include "model/analytics/ProgressEvents.h"
#include "model/user/Properties.h"

namespace Borea {

Task<> RuntimeTutorialService::EventAsync(TutorialStepType stepType) {
    const auto properties = _users.Latest()->Properties<Properties>();
    if (Contains(properties->TutorialSteps, stepType)) co_return;
    _analytics.Event(BaseTutorialStepComplete{stepType});
    // Starts from the properties read above, so only the list of steps differs in the update.
    Properties::Builder next{*properties};
    next.TutorialSteps = next.TutorialSteps.With(stepType);
    co_await _users.UpdateAsync(next.Build());
}

}  // namespace Borea
