#pragma once

#include "base/Subject.h"
#include "framework/injection/IBootstrapService.h"
#include "world/time/IActivityTimerService.h"

namespace Borea {

/// Runs the shared tick from start-up on, and holds it back while the application is out of focus.
class ActivityTimerService final : public IActivityTimerService, public IBootstrapService {
public:
    Observable<std::int64_t> TickListener() const override { return _tick; }

    Task<> InitializeAsync() override;
    bool Initialized() const override { return _initialized; }
    int Level() const override { return static_cast<int>(InitializeLevelType::User); }

    /// Stops the timer and completes the stream.
    void Dispose();

private:
    void OnInterval();

    Subject<std::int64_t> _tick;
    std::int64_t _intervals = 0;
    bool _paused = false;
    bool _initialized = false;
    SubscriptionGroup _subscriptions;
};

}  // namespace Borea
