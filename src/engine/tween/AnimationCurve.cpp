/*
 * Turns keys into a curve and reads its value at a time. The constructor checks the order of the
 * keys and stores one slope per key; evaluating finds the two keys around a time and joins them by
 * an ease or by those slopes. Template values come in through the field reader, which picks a
 * constant, an ease or a list, and all of these end in the constructor that takes keys.
 */
#include "engine/tween/AnimationCurve.h"

#include <algorithm>

#include "base/Errors.h"
#include "base/Math.h"
#include "engine/scene/Fields.h"

namespace Engine {
namespace {

using Key = AnimationCurve::Key;

// Two keys at one time count as flat, which avoids a division by zero at a jump.
float Secant(const Key& from, const Key& to) {
    return to.Time > from.Time ? (to.Value - from.Value) / (to.Time - from.Time) : 0;
}

/// The harmonic mean is flat at a peak and never steep enough to carry the curve past a key.
float SlopeBetween(float before, float after) {
    // Slopes 1 and 3 give 2 * 3 / 4 = 1.5. Slopes of opposite sign, or a zero one, give 0.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

Key ReadKey(const FieldValue& value) {
    const std::vector<FieldValue> parts = value.Items();
    if (parts.size() != 2 && parts.size() != 3) value.Expected("[time, value] or [time, value, ease]");
    return {parts[0].As<float>(), parts[1].As<float>(),
            parts.size() == 3 ? std::optional(parts[2].As<Ease>()) : std::nullopt};
}

// The first item decides how the whole list is read: a number means plain values, anything else
// means keys.
AnimationCurve ReadList(const FieldValue& value) {
    const std::vector<FieldValue> items = value.Items();
    if (items.empty()) value.Expected("values or keys");
    if (items.front().IsNumber()) return AnimationCurve::Through(value.As<std::vector<float>>());

    std::vector<Key> keys;
    std::ranges::transform(items, std::back_inserter(keys), ReadKey);
    if (!std::ranges::is_sorted(keys, {}, &Key::Time)) value.Expected("keys in order of time");
    return AnimationCurve(std::move(keys));
}

}  // namespace

AnimationCurve::AnimationCurve(Ease ease) : AnimationCurve({{0, 0, {}}, {1, 1, ease}}, Ends::Open) {}

// The slopes are sized from the member, since the parameter has been moved from by then. This
// relies on `_keys` being declared before `_slopes`.
AnimationCurve::AnimationCurve(std::vector<Key> keys, Ends ends) : _keys(std::move(keys)), _slopes(_keys.size()) {
    if (_keys.empty()) throw ArgumentError("a curve needs a key");
    if (!std::ranges::is_sorted(_keys, {}, &Key::Time)) throw ArgumentError("keys must be in order of time");

    const size_t last = _keys.size() - 1;
    // The end slopes stay 0 here, which is what puts an open curve at rest there.
    for (size_t i = 1; i < last; ++i) {
        _slopes[i] = SlopeBetween(Secant(_keys[i - 1], _keys[i]), Secant(_keys[i], _keys[i + 1]));
    }
    if (ends == Ends::Closed && last > 0) {
        _slopes[0] = _slopes[last] = SlopeBetween(Secant(_keys[last - 1], _keys[last]), Secant(_keys[0], _keys[1]));
    }
}

AnimationCurve AnimationCurve::Constant(float value) {
    return Through({&value, 1});
}

AnimationCurve AnimationCurve::Through(std::span<const float> values) {
    // Three values give 2 steps and times 0, 0.5 and 1. A single value divides by 1 and lands at
    // time 0.
    const float steps = std::max<float>(values.size() - 1.f, 1);
    std::vector<Key> keys;
    for (const float value : values) keys.push_back({keys.size() / steps, value, {}});
    return AnimationCurve(std::move(keys));
}

float AnimationCurve::Evaluate(float time) const {
    // Finds the first key later than the time, so at a jump the last key of that time wins. It
    // also keeps `span` above zero below.
    const size_t next = std::ranges::upper_bound(_keys, time, {}, &Key::Time) - _keys.begin();
    if (next == 0) return _keys.front().Value;
    if (next == _keys.size()) return _keys.back().Value;

    const Key& from = _keys[next - 1];
    const Key& to = _keys[next];
    const float span = to.Time - from.Time;
    const float t = (time - from.Time) / span;
    if (to.Arrival) return LerpUnclamped(from.Value, to.Value, Eased(*to.Arrival, t));

    // The bend is 0 at both keys and adds their slopes to a smooth step, which is flat there.
    // Neighbouring segments so meet at the same slope.
    const float bend = span * t * (1 - t) * (_slopes[next - 1] * (1 - t) - _slopes[next] * t);
    return LerpUnclamped(from.Value, to.Value, SmoothStep(t)) + bend;
}

void ReadField(const FieldValue& value, AnimationCurve& out) {
    if (value.IsNumber()) {
        out = AnimationCurve::Constant(value.As<float>());
    } else {
        out = value.IsText() ? AnimationCurve(value.As<Ease>()) : ReadList(value);
    }
}

}  // namespace Engine
