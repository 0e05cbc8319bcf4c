#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace Engine {

/// A stretch of a timeline, in seconds, with the fades at its ends.
struct TimelineSpan {
    float Start = 0;
    float End = 0;
    float FadeIn = 0;
    float FadeOut = 0;

    /// From 0 to 1; 0 outside the span.
    float WeightAt(float time) const;
};

/// What happens when in a cutscene. Nodes are named as in clips. Shared and immutable.
struct Timeline {
    struct Cue {
        TimelineSpan Span;
        /// What an animation track plays.
        std::shared_ptr<const AnimationClip> Clip;
        float Speed = 1;
        /// The virtual camera that a camera track shows.
        std::string Camera;
    };

    struct Track {
        enum class Kinds { Animation, Activation, Camera, Custom };

        Kinds Kind = Kinds::Animation;
        std::string Node;
        /// Later cues lie over earlier ones.
        std::vector<Cue> Cues;
    };

    /// The timeline's name and length, its own keyframes, and its signals as events.
    std::shared_ptr<const AnimationClip> Keys;
    std::vector<Track> Tracks;

    float Duration() const { return Keys->Length; }
};

}  // namespace Engine
