#pragma once

#include "base/DateTime.h"
#include "framework/injection/InjectContextBehaviour.h"
#include "model/Model.h"

namespace Engine {
class Text;
}

namespace Borea {

class IVirtualTimeService;

/// The countdown on the quest card, which hides itself when the time is up.
class JournalTimerView final : public InjectContextBehaviour {
public:
    /// Seconds between two refreshes.
    static constexpr double LoopDelay = 0.5;

    void Describe(Fields& field) override;

    /// Counts down to that many seconds after the start.
    void Render(DateTime startedAt, float duration);

private:
    void OnDisable() override;
    void OnIntervalLoop(DateTime startedAt, float duration);

    Ref<Text> _timerText;
    Service<IVirtualTimeService> _timeService;
    Subscription _intervalDisposable;
};

}  // namespace Borea
