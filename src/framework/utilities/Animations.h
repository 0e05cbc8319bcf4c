#pragma once

#include <functional>

#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Fields;
}

namespace Tarnis {

/// The timing of a tween, set in a template.
class CommonAnimation {
public:
    void Describe(Engine::Fields& fields);

    /// Seconds, delay included.
    float Time() const { return _duration + _delay; }

    /// Copies all but the looping.
    void SetupData(const CommonAnimation& other);
    void SetupDelay(float delay) { _delay = delay; }
    void SetupDuration(float duration) { _duration = duration; }

protected:
    float Duration() const { return _duration; }
    Engine::Tween Timed(const Engine::Tween& tween, Engine::Tween::Callback onComplete) const;

private:
    float _duration = 0;
    Engine::AnimationCurve _curve;
    float _delay = 0;
    bool _loop = false;
    Engine::LoopType _loopType = Engine::LoopType::Restart;
    bool _shouldUseUnscaledDeltaTime = false;
};

/// A tween between two values, set in a template.
template <class T>
class ValueAnimation : public CommonAnimation {
public:
    void Describe(Engine::Fields& fields);

    /// The tween answers to the id and ends with it.
    Engine::Tween Play(std::function<void(T)> setter, Engine::TweenOwner id, Engine::Tween::Callback onComplete = {},
                       bool isReversed = false) const;

    void SetupData(const ValueAnimation& other);
    void SetupBeginValue(T value) { _beginValue = value; }
    void SetupEndValue(T value) { _endValue = value; }

private:
    T _beginValue{};
    T _endValue{};
};

using NumberAnimation = ValueAnimation<float>;
using VectorAnimation = ValueAnimation<Base::Vector3>;

}  // namespace Tarnis
