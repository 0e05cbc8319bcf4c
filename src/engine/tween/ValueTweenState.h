/*
 * Pairs a reader and a writer with a start and an end value, while the base class asks for the
 * loop's length and for showing a given progress.
 */
#pragma once

#include <optional>

#include "engine/tween/TweenState.h"
#include "engine/tween/Tweens.h"

namespace Engine {

/// A tween that takes one value from a start to an end.
class ValueTweenState final : public TweenState {
public:
    ValueTweenState(float duration, Tweens::Reader read, TweenValue end, Tweens::Writer write);

    void MakeRelative() { _isRelative = true; }
    void StartFrom(TweenValue start);
    void SetEnd(TweenValue end) { _end = end; }

private:
    float LoopLength() const override { return _duration; }
    void Show(float progress, int loop, TweenCallbacks callbacks) override;

    float _duration;
    Tweens::Reader _read;
    Tweens::Writer _write;
    // Unset until the first showing or StartFrom; once set, the reader is not called again.
    std::optional<TweenValue> _start;
    // An offset from the start when _isRelative is set.
    TweenValue _end;
    bool _isRelative = false;
};

}  // namespace Engine
