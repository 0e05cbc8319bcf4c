/*
 * Samples tracks and finds the events that a stretch of playback crosses. A channel's property
 * name settles how its value combines, and with that the neutral value a track's weight works
 * from. Playback is counted in passes, which PhaseAfter folds into a phase while EventsBetween
 * takes them unfolded.
 */
#include "engine/animation/AnimationClip.h"

#include <cmath>

#include "base/Math.h"

namespace Engine {

Channel::Kinds Channel::Kind() const {
    // A name of one or two characters ending in x, y or z is relative to the rest pose: "sx" is a
    // factor and "x" an offset, while "alpha" is absolute.
    if (Property.size() > 2 || Property.find_last_of("xyz") != Property.size() - 1) return Kinds::Absolute;
    return Property.starts_with('s') ? Kinds::Factor : Kinds::Offset;
}

std::optional<float> Channel::Neutral() const {
    const Kinds kind = Kind();
    if (kind == Kinds::Absolute) return std::nullopt;
    return kind == Kinds::Factor ? 1.f : 0.f;
}

float AnimationTrack::Evaluate(float phase) const {
    float time = (phase - Shift) * Repeat;
    // Wraps into the stretch of length 1 that begins at the first key, so there must be one. With
    // that key at 0.25, a time of 1.5 becomes 1.5 - floor(1.25) = 0.5.
    if (Wraps) time -= std::floor(time - Curve.Keys().front().Time);
    const float value = Curve.Evaluate(time);
    // A factor of 1.5 with weight -1 gives 1 + (1.5 - 1) * -1 = 0.5, which a clamped blend could
    // not reach. An absolute channel blends its value with itself, so the weight has no effect
    // there.
    return Weight == 1 ? value : Base::LerpUnclamped(Channel.Neutral().value_or(value), value, Weight);
}

float AnimationClip::PhaseAfter(float passes) const {
    return Loops ? passes - std::floor(passes) : Base::Clamp01(passes);
}

std::vector<const AnimationEvent*> AnimationClip::EventsBetween(float from, float to) const {
    std::vector<const AnimationEvent*> due;
    // Once a clip that does not loop has reached its end, it reports nothing more, so its last
    // events are not repeated.
    if (Events.empty() || (!Loops && from >= 1)) return due;

    const bool ends = !Loops && to >= 1;
    const int lastPass = Loops ? Base::FloorToInt(to) : 0;
    // Begins one pass early for events at phase 1: with from at 2.0, such an event of pass 1 lies
    // at exactly 2.0 and is due now.
    for (int pass = Loops ? Base::FloorToInt(from) - 1 : 0; pass <= lastPass; ++pass) {
        for (const AnimationEvent& event : Events) {
            const float at = pass + event.Phase;
            if (at >= from && (at < to || ends)) due.push_back(&event);
        }
    }
    return due;
}

}  // namespace Engine
