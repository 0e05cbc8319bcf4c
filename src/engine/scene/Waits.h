#pragma once

#include <functional>

#include "base/Observable.h"
#include "base/Task.h"
#include "engine/platform/Frames.h"
#include "engine/scene/Application.h"

// Waits and timers resume in the `Waits` phase, never in the frame they were started in. A cancelled wait throws
// `Cancelled`. Neither cares whether its owner is active.
namespace Engine {

/// Game time stands still while the time scale is 0; real time does not.
enum class TimeBase { Game, Real };

Task<> Delay(double seconds, const CancellationToken& token = {});
Task<> RealDelay(double seconds, const CancellationToken& token = {});

/// Tests the condition at once, then once a frame.
Task<> WaitUntil(std::function<bool()> condition, CancellationToken token = {});

/// Resumes the next time the phase runs, which may be in this frame.
Task<> WaitFor(Phase phase, const CancellationToken& token = {});

/// Resumes once the interface has been laid out.
inline Task<> EndOfFrame(const CancellationToken& token = {}) {
    return WaitFor(Phase::EndOfFrame, token);
}

/// Fires once, that long after subscribing.
Observable<> Timer(double seconds, TimeBase base = TimeBase::Game);

/// Fires every period, at most once a frame, and does not make up for missed periods.
/// `Interval(1).StartWith({})` also fires at once.
Observable<> Interval(double seconds, TimeBase base = TimeBase::Game);

/// Fires each time the phase runs.
Observable<> Every(Phase phase);

}  // namespace Engine
