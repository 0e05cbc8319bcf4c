/*
 * Keeps a tween's clock and turns a time into eased progress through a loop. Advancing and
 * completing both go through a seek, which handles the delay, the callbacks and the end, and then
 * has the derived class show the result. Killing empties the options, so code that runs after a
 * callback has to check for it first.
 */
#include "engine/tween/TweenState.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "base/Runtime.h"

namespace Engine {
namespace {

/// Frame times add up to a hair less than a round duration; that must not cost another frame.
constexpr double TimeTolerance = 1e-5;

/// Takes a copy, since the callback may replace itself.
void Call(Tween::Callback callback) {
    if (callback) Guarded(callback);
}

}  // namespace

float TweenState::Duration() const {
    // A loop of no length lasts 0 seconds even when endless, so it ends at once.
    if (LoopLength() <= 0) return 0;
    return Options.Loops == EndlessLoops ? std::numeric_limits<float>::infinity() : LoopLength() * Options.Loops;
}

bool TweenState::IsOrphaned() const {
    return std::ranges::any_of(Options.Links, &CancellationToken::IsCancellationRequested);
}

void TweenState::Pause() {
    _isPaused = true;
    _hasPlayed = false;
}

void TweenState::Advance(float seconds) {
    // Checked before the pause, so that a paused tween is killed too.
    if (IsOrphaned()) return Kill();
    if (!_isPaused) Seek(_time + seconds, TweenCallbacks::Run);
}

void TweenState::Complete(TweenCallbacks callbacks) {
    if (!std::isinf(Duration())) Seek(std::numeric_limits<double>::infinity(), callbacks);
}

void TweenState::Kill() {
    // The flag is set first, so a kill from within the callbacks below returns here.
    if (std::exchange(_isKilled, true)) return;
    OnKilled();
    Call(std::exchange(Options, {}).OnKill);
}

void TweenState::Seek(double time, TweenCallbacks callbacks) {
    if (_isKilled || IsOrphaned()) return Kill();
    _time = time;
    time -= Options.Delay;
    if (time < -TimeTolerance) return Undo();

    // A duration of 10 counts as reached from about 9.99998. The relative part covers rounding in
    // long durations.
    const bool ends = time >= Duration() * (1 - 1e-6) - TimeTolerance;
    // A sequence goes on seeking members that have ended; this keeps them from completing twice.
    // Going back clears the flag.
    if (std::exchange(_isComplete, ends) && ends) return;

    // Any callback may kill the tween, which empties its slots, or destroy its target.
    const bool calls = callbacks == TweenCallbacks::Run;
    if (!std::exchange(_hasPlayed, true) && calls) Call(Options.OnPlay);
    if (_isKilled || IsOrphaned()) return Kill();
    ShowAt(std::max(time, 0.0), ends, callbacks);
    if (calls) Call(Options.OnUpdate);
    if (ends && calls) Call(Options.OnComplete);
    // A nested tween stays alive, since its sequence may loop or run back over it.
    if (ends && !IsNested) Kill();
}

void TweenState::ShowAt(double time, bool ends, TweenCallbacks callbacks) {
    const double loops = ends ? std::max(Options.Loops, 1) : time / LoopLength();
    // At the end of 3 loops this gives loop 2 with a share of 1, not the start of a fourth.
    const int loop = FloorToInt(loops) - ends;
    float share = static_cast<float>(loops - loop);
    if (Options.Looping == LoopType::Yoyo && loop % 2 == 1) share = 1 - share;

    const auto* curve = std::get_if<AnimationCurve>(&Options.Easing);
    _isShown = true;
    try {
        // The curve is stretched to the loop: with a last key at time 2, a share of 0.5 reads it
        // at 1.
        Show(curve ? curve->Evaluate(share * curve->Keys().back().Time) : Eased(std::get<Ease>(Options.Easing), share),
             loop, callbacks);
    } catch (...) {
        // A failure ends this tween alone and does not reach the caller.
        Runtime::Current().Report(std::current_exception());
        Kill();
    }
}

void TweenState::Undo() {
    // A tween that has not been shown yet leaves its target untouched.
    if (_isShown) ShowAt(0, false, TweenCallbacks::Skip);
    _isShown = _isComplete = _hasPlayed = false;
}

}  // namespace Engine
