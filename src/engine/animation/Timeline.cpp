/*
 * Computes how strongly a span counts at a moment, as the product of its two fade ramps.
 */
#include "engine/animation/Timeline.h"

#include "base/Math.h"

namespace Engine {

float TimelineSpan::WeightAt(float time) const {
    if (time < Start || time >= End) return 0;
    const auto ramp = [](float seconds, float fade) { return fade > 0 ? Base::SmoothStep(seconds / fade) : 1; };
    // Overlapping fades multiply: two ramps at 0.5 give 0.25.
    return ramp(time - Start, FadeIn) * ramp(End - time, FadeOut);
}

}  // namespace Engine
