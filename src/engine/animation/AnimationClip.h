#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/tween/AnimationCurve.h"

namespace Engine {

/// One number of one node that clips drive.
struct Channel {
    /// Offsets add to the rest pose and factors multiply it, so one clip fits figures of any build.
    enum class Kinds { Offset, Factor, Absolute };

    /// A name or path under the animated object, or "." for that object. A final "?" allows it to be missing.
    std::string Node;
    std::string Property;

    Kinds Kind() const;
    /// The value that leaves the rest pose as it is; an absolute channel has none.
    std::optional<float> Neutral() const;

    auto operator<=>(const Channel&) const = default;
};

/// What results when a track's value comes on top of what its channel has so far.
constexpr float Combine(Channel::Kinds kind, float below, float value) {
    if (kind == Channel::Kinds::Absolute) return value;
    return kind == Channel::Kinds::Factor ? below * value : below + value;
}

/// The course of one channel through a clip.
struct AnimationTrack {
    Engine::Channel Channel;
    /// Over the clip's phase, which runs from 0 to 1.
    AnimationCurve Curve;
    /// How far the track lags, as a phase.
    float Shift = 0;
    /// How often the curve runs in one pass of the clip.
    float Repeat = 1;
    bool Wraps = false;
    /// Scales the departure from the neutral value; -1 mirrors it.
    float Weight = 1;

    float Evaluate(float phase) const;
};

/// A named call at a moment of a clip.
struct AnimationEvent {
    float Phase = 0;
    std::string Name;
    /// Whose components hear it, written as a channel's node.
    std::string Node;
};

/// Keyframes over a hierarchy. Tracks on one channel combine. Shared and immutable.
struct AnimationClip {
    std::string Name;
    /// Seconds; 0 for a still pose.
    float Length = 0;
    bool Loops = false;
    std::vector<AnimationTrack> Tracks;
    /// In order of phase.
    std::vector<AnimationEvent> Events;

    /// The phase to sample after that many passes.
    float PhaseAfter(float passes) const;

    /// The events in the passes from `from` up to but excluding `to`, in order. Those at the very end of a clip that
    /// does not loop are included when `to` reaches it.
    std::vector<const AnimationEvent*> EventsBetween(float from, float to) const;
};

}  // namespace Engine
