#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A sound as 16-bit samples, with the channels of each frame side by side.
struct Wave {
    int Channels = 1;
    int SampleRate = 44100;
    std::vector<std::int16_t> Samples;

    /// Reads a WAV file in the plain form that `Encode` writes. Throws a `FormatError` for anything else.
    static Wave Decode(std::string_view bytes);
    std::string Encode() const;

    float Seconds() const { return static_cast<float>(Samples.size()) / static_cast<float>(Channels * SampleRate); }
};

}  // namespace Engine
