/*
 * A one-second interval and the application's focus feed one subject: the interval keeps counting,
 * and the focus decides whether a count is sent.
 */
#include "world/time/ActivityTimerService.h"

#include "engine/scene/Application.h"
#include "engine/scene/Waits.h"

namespace Borea {

Task<> ActivityTimerService::InitializeAsync() {
    if (_initialized) return {};
    Interval(1).Subscribe([this] { OnInterval(); }).AddTo(_subscriptions);
    App().FocusListener().Subscribe([this](bool hasFocus) { _paused = !hasFocus; }).AddTo(_subscriptions);
    _initialized = true;
    return {};
}

void ActivityTimerService::Dispose() {
    _subscriptions.Clear();
    _tick.OnCompleted();
}

void ActivityTimerService::OnInterval() {
    // Counted even while paused: after 5 ticks sent and 3 held back, the next one carries 8.
    const std::int64_t count = _intervals++;
    if (!_paused) _tick.OnNext(count);
}

}  // namespace Borea
