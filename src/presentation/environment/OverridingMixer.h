#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "base/Format.h"
#include "base/Sequences.h"
#include "engine/animation/ITimelineTrack.h"
#include "framework/Framework.h"

namespace Borea {

/// A mixer that does not blend: the first clip with any weight replaces the scene's values outright. Between clips and
/// at the end it puts back what the scene had at its first frame.
template <class Values>
class OverridingMixer : public TrackMixer {
public:
    OverridingMixer(std::vector<Values> clips, int inputCount) : _clips(std::move(clips)) {
        if (inputCount != std::ssize(_clips)) {
            throw ContentError(Format("a track with {0} clips is played {1} times", _clips.size(), inputCount));
        }
    }

    void ProcessFrame(std::span<const float> weights) final {
        if (!_initial) _initial = Record();
        const int active = FindIndex(weights, [](float weight) { return weight > 0; });
        Apply(active < 0 ? *_initial : _clips[active]);
    }

    void OnGraphStop() final {
        if (_initial) Apply(*_initial);
    }

private:
    virtual Values Record() const = 0;
    virtual void Apply(const Values& values) const = 0;

    std::vector<Values> _clips;
    std::optional<Values> _initial;
};

}  // namespace Borea
