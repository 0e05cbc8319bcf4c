#include "engine/tween/Ease.h"

#include <array>
#include <cmath>

#include "base/Math.h"

namespace Engine {
namespace {

constexpr float BackOvershoot = 1.70158f;
/// Each half of an in-out ease covers half the way, so it needs more for the same tenth of overshoot.
constexpr float InOutBackOvershoot = BackOvershoot * 1.525f;

float Back(float t, float overshoot) {
    return t * t * ((overshoot + 1) * t - overshoot);
}

/// A ball dropped at time 0: one fall and three ever lower parabolas.
float Bounce(float t) {
    const float x = t * 2.75f;
    if (x < 1) return x * x;
    const auto arc = [x](float middle, float halfWidth) {
        return 1 - halfWidth * halfWidth + (x - middle) * (x - middle);
    };
    if (x < 2) return arc(1.5f, 0.5f);
    return x < 2.5f ? arc(2.25f, 0.25f) : arc(2.625f, 0.125f);
}

using Shape = float (*)(float);

/// The `In` form of each family, in the order of the enumeration.
constexpr std::array<Shape, 10> Families{
    [](float t) { return 1 - std::cos(t * Base::Pi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * Base::Pi / 0.3f); },
    [](float t) { return Back(t, BackOvershoot); },
    [](float t) { return 1 - Bounce(1 - t); },
};

enum class Form { In, Out, InOut };

}  // namespace

float Eased(Ease ease, float time) {
    if (time <= 0) return 0;
    if (time >= 1) return 1;
    if (ease == Ease::Linear) return time;

    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const Shape in =
        ease == Ease::InOutBack ? [](float t) { return Back(t, InOutBackOvershoot); } : Families.at(index / 3);
    const auto form = static_cast<Form>(index % 3);
    if (form == Form::In) return in(time);
    if (form == Form::Out) return 1 - in(1 - time);
    return time < 0.5f ? in(2 * time) / 2 : 1 - in(2 - 2 * time) / 2;
}

}  // namespace Engine
