/*
 * Turns a Curve into one value for each frame: it glides from point to point, holds the last value
 * to the end, then multiplies in the regular and the random wavering.
 */
#include "content/sound/Curve.h"

#include "base/Math.h"

namespace Tools {
namespace {

// From 100 to 400 in 2 frames by ratio gives 100 and 200; the target itself starts the next
// stretch. The span may be shorter than `frames` when the layer ends early, and the slope stays
// the same.
void Glide(std::span<float> values, double from, double to, size_t frames, bool byRatio) {
    const double ratio = byRatio ? std::pow(to / from, 1.0 / frames) : 1;
    const double step = byRatio ? 0 : (to - from) / frames;
    for (float& value : values) value = static_cast<float>(std::exchange(from, from * ratio + step));
}

/// Eases from turn to turn; `nextTurn` gives each, from -1 to 1.
void Waver(Samples& values, float depth, float turnsPerSecond, auto nextTurn) {
    float from = nextTurn(), to = nextTurn();
    double progress = 0;
    for (float& value : values) {
        value *= 1 + depth * Base::Lerp(from, to, Base::SmoothStep(static_cast<float>(progress)));
        if ((progress += turnsPerSecond / SampleRate) < 1) continue;
        progress -= 1;
        from = std::exchange(to, nextTurn());
    }
}

}  // namespace

Samples Curve::Draw(size_t frames, Dice& dice) const {
    Samples values(frames);
    size_t start = 0;
    float from = Points.front().Value.Draw(dice);
    for (size_t index = 0; index < Points.size() && start < frames; ++index) {
        const Point& point = Points[index];
        const float to = index == 0 ? from : point.Value.Draw(dice);
        // Three points without times over 100 frames fall at 0, 50 and 100. The maximum keeps a
        // single point from dividing by zero.
        const size_t end =
            point.Seconds ? FramesIn(*point.Seconds) : frames * index / std::max<size_t>(Points.size() - 1, 1);
        if (end > start) {
            Glide(std::span(values).subspan(start, std::min(end, frames) - start), from, to, end - start, IsFrequency);
        }
        // A point timed before the previous one draws no stretch, and its value simply takes over
        // from there.
        start = std::clamp(end, start, frames);
        from = to;
    }
    std::fill(values.begin() + start, values.end(), from);

    // A full wave is two turns, one each way, hence twice the rate.
    if (Wobble != 0) Waver(values, Wobble, Rate.Draw(dice) * 2, [side = 1.f]() mutable { return side = -side; });
    if (Drift != 0) Waver(values, Drift, Rate.Draw(dice) * 2, [&dice] { return dice.Signed(); });
    return values;
}

}  // namespace Tools
