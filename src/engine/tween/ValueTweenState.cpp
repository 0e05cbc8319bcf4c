/*
 * Hands the writer the start, the end and the progress; the start is read once, at the first
 * showing, unless StartFrom has set it.
 */
#include "engine/tween/ValueTweenState.h"

namespace Engine {

ValueTweenState::ValueTweenState(float duration, Tweens::Reader read, TweenValue end, Tweens::Writer write)
    : _duration(std::max(0.f, duration)), _read(std::move(read)), _write(std::move(write)), _end(end) {}

void ValueTweenState::StartFrom(TweenValue start) {
    _start = start;
    // Shows the new start at once, without waiting for the next step.
    if (!IsOrphaned()) Show(0, 0, TweenCallbacks::Skip);
}

void ValueTweenState::Show(float progress, int loop, TweenCallbacks) {
    if (!_write) return;
    if (!_start) _start = _read();
    // Relative to a start of 2, an end of 3 means 5.
    const TweenValue end = _isRelative ? TweenValue{_start->Xyz + _end.Xyz, _start->W + _end.W} : _end;
    // Loop 2 at progress 0.25 gives 2.25, so incremental loops carry on where the last one
    // stopped.
    _write(*_start, end, Options.Looping == LoopType::Incremental ? progress + loop : progress);
}

}  // namespace Engine
