/*
 * Works out the curves and heights of hops, punches and shakes. Punches and shakes choose a signed
 * peak for each swing, and a shared helper spaces and shrinks these into a curve that ends at 0.
 */
#include "engine/tween/TweenPaths.h"

#include "base/Random.h"

namespace Engine::TweenPaths {
namespace {

/// The first swing is the quickest, as after a blow.
AnimationCurve Fading(const std::vector<float>& peaks) {
    const auto count = static_cast<float>(peaks.size());
    std::vector<AnimationCurve::Key> keys(1);
    for (size_t i = 0; i < peaks.size(); ++i) {
        // Each gap is longer than the last: 3 peaks fall at 0.1, 0.3 and 0.6, scaled by 1, 2/3 and
        // 1/3.
        const float time = (i + 1) * (i + 2) / ((count + 1) * (count + 2));
        keys.push_back({time, peaks[i] * (1 - i / count), i == 0 ? Ease::OutQuad : Ease::InOutSine});
    }
    keys.push_back({1, 0, Ease::InOutSine});
    return AnimationCurve(std::move(keys));
}

// The last swing is the return to rest, so 4 swings have 3 peaks. Even 0 swings go out and back
// once.
size_t PeakCount(int swings) {
    return std::max(swings - 1, 1);
}

}  // namespace

float Hops(float progress, int count) {
    // Full progress wraps round to 0, so the last hop ends on the ground.
    const float hop = Base::Repeat(Base::Clamp01(progress) * count, 1);
    return 4 * hop * (1 - hop);
}

AnimationCurve Punch(int swings, float elasticity) {
    std::vector<float> peaks(PeakCount(swings), 1);
    for (size_t i = 1; i < peaks.size(); i += 2) peaks[i] = -Base::Clamp01(elasticity);
    return Fading(peaks);
}

std::array<AnimationCurve, 3> Shake(int swings, float randomness) {
    std::array<AnimationCurve, 3> axes;
    for (AnimationCurve& axis : axes) {
        float side = Base::SharedRandom::Value() < 0.5f ? -1 : 1;
        std::vector<float> peaks(PeakCount(swings));
        for (float& peak : peaks) {
            side = -side;
            // With 0 degrees the cosine is 1 and the peak is full; 90 can shrink it to nothing.
            peak = side * std::cos(Base::SharedRandom::Range(0.f, randomness) * Base::DegreesToRadians);
        }
        axis = Fading(peaks);
    }
    return axes;
}

}  // namespace Engine::TweenPaths
