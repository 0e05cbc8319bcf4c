#pragma once

#include <memory>
#include <span>

namespace Engine {

/// Applies a custom track's clips for the length of one play.
class TrackMixer {
public:
    virtual ~TrackMixer() = default;

    /// Once a frame, with a weight from 0 to 1 for each clip, in the order of the timeline's `custom` lines.
    virtual void ProcessFrame(std::span<const float> weights) = 0;

    /// The timeline has ended, was stopped or is being destroyed.
    virtual void OnGraphStop() = 0;
};

/// A component that a timeline's `custom` lines name. It holds the values of its clips as its own fields.
class ITimelineTrack {
public:
    /// Called at each play.
    virtual std::unique_ptr<TrackMixer> CreateTrackMixer(int inputCount) = 0;

protected:
    ~ITimelineTrack() = default;
};

}  // namespace Engine
