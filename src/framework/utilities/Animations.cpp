/*
 * Turns timing and end values set in a template into running tweens. `Play` picks the two ends and
 * creates the tween, then `Timed` adds the delay, curve, clock and looping shared by all value
 * types.
 */
#include "framework/utilities/Animations.h"

#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"

namespace Tarnis {

using namespace Engine;

void CommonAnimation::Describe(Fields& fields) {
    fields("duration", _duration);
    fields("curve", _curve);
    fields("delay", _delay);
    fields("loop", _loop);
    fields("loopType", _loopType);
    fields("shouldUseUnscaledDeltaTime", _shouldUseUnscaledDeltaTime);
}

// `_loop` and `_loopType` are left out, so the receiver keeps its own looping.
void CommonAnimation::SetupData(const CommonAnimation& other) {
    _duration = other._duration;
    _curve = other._curve;
    _delay = other._delay;
    _shouldUseUnscaledDeltaTime = other._shouldUseUnscaledDeltaTime;
}

Tween CommonAnimation::Timed(const Tween& tween, Tween::Callback onComplete) const {
    return tween.SetDelay(_delay)
        .SetEase(_curve)
        .SetUnscaled(_shouldUseUnscaledDeltaTime)
        .SetLoops(_loop ? EndlessLoops : 1, _loopType)
        .OnComplete(std::move(onComplete));
}

template <class T>
void ValueAnimation<T>::Describe(Fields& fields) {
    CommonAnimation::Describe(fields);
    fields("beginValue", _beginValue);
    fields("endValue", _endValue);
}

template <class T>
Tween ValueAnimation<T>::Play(std::function<void(T)> setter, TweenOwner id, Tween::Callback onComplete,
                              bool isReversed) const {
    // Reversing swaps only the ends: 0 to 1 runs from 1 to 0, with the same curve and delay.
    const T from = isReversed ? _endValue : _beginValue;
    const T to = isReversed ? _beginValue : _endValue;
    // `Duration()` excludes the delay, which `Timed` adds; passing `Time()` here would count it
    // twice.
    return Timed(Tweens::Value(id, from, to, Duration(), std::move(setter)), std::move(onComplete));
}

template <class T>
void ValueAnimation<T>::SetupData(const ValueAnimation& other) {
    CommonAnimation::SetupData(other);
    _beginValue = other._beginValue;
    _endValue = other._endValue;
}

// The template bodies are in this source file, so a further value type needs its own instantiation
// here to link.
template class ValueAnimation<float>;
template class ValueAnimation<Vector3>;

}  // namespace Tarnis
