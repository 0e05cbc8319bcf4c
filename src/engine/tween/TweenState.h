#pragma once

#include <variant>
#include <vector>

#include "base/Cancellation.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Tween.h"

namespace Engine {

/// What a `Tween` handle sets.
struct TweenOptions {
    std::variant<Ease, AnimationCurve> Easing = Ease::Linear;
    float Delay = 0;
    int Loops = 1;
    LoopType Looping = LoopType::Restart;
    bool IsUnscaled = false;
    /// Only compared, never followed.
    const Lifetime* Target = nullptr;
    const Lifetime* Id = nullptr;
    /// The tween is killed when any of these is cancelled.
    std::vector<CancellationToken> Links;
    Tween::Callback OnPlay, OnUpdate, OnComplete, OnKill;
};

/// The clock, loops and callbacks that all tweens share. Whoever calls it holds it, since a callback may kill it.
class TweenState {
public:
    virtual ~TweenState() = default;

    TweenOptions Options;
    /// A sequence moves this tween, not the frame.
    bool IsNested = false;

    /// Seconds, with loops and without the delay.
    float Duration() const;
    bool IsKilled() const { return _isKilled; }
    bool IsPaused() const { return _isPaused; }
    /// Whether its target or a link has been destroyed.
    virtual bool IsOrphaned() const;

    void Pause();
    void Resume() { _isPaused = false; }
    void Advance(float seconds);
    void Complete(TweenCallbacks callbacks);
    void Kill();

    /// Shows the tween as it is that long after its start, delay included. Going back before the start undoes it.
    void Seek(double time, TweenCallbacks callbacks);

protected:
    /// Seconds of one loop.
    virtual float LoopLength() const = 0;
    /// Shows the eased progress through a loop, counted from 0.
    virtual void Show(float progress, int loop, TweenCallbacks callbacks) = 0;
    virtual void OnKilled() {}

private:
    void ShowAt(double time, bool ends, TweenCallbacks callbacks);
    void Undo();

    double _time = 0;
    bool _isPaused = false;
    bool _isKilled = false;
    bool _hasPlayed = false;
    bool _isShown = false;
    bool _isComplete = false;
};

}  // namespace Engine
