#pragma once

#include <cstdint>
#include <vector>

namespace Engine {

/// A sound as 16-bit samples, with the channels of each frame side by side.
struct Wave {
    int Channels = 1;
    int SampleRate = 44100;
    std::vector<std::int16_t> Samples;

    float Seconds() const { return static_cast<float>(Samples.size()) / static_cast<float>(Channels * SampleRate); }
};

}  // namespace Engine
