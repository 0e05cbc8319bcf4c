#pragma once

#include <cmath>
#include <vector>

#include "engine/audio/Wave.h"

namespace Tools {

inline constexpr int SampleRate = 44100;

using Samples = std::vector<float>;

inline size_t FramesIn(double seconds) {
    return static_cast<size_t>(std::llround(std::fmax(seconds, 0) * SampleRate));
}

inline float SecondsOf(size_t frames) {
    return static_cast<float>(frames) / SampleRate;
}

inline float GainOf(float decibels) {
    return std::pow(10.f, decibels / 20);
}

inline float DecibelsOf(float gain) {
    return 20 * std::log10(std::fmax(gain, 1e-6f));
}

/// What a level is multiplied by in each frame to fall by 60 dB in that time.
inline float DecayPerFrame(float seconds) {
    return std::pow(0.001f, 1 / (seconds * SampleRate));
}

/// A sound being made. It has one channel until something gives it a direction.
struct Signal {
    std::vector<Samples> Channels{1};

    size_t Frames() const { return Channels.front().size(); }
    float Peak() const;

    void Resize(size_t frames);
    void Scale(float gain);
    void Multiply(const Samples& gains);
    void MakeStereo() { Channels.resize(2, Samples(Channels.front())); }

    /// Mixes another in from that frame on, growing as needed. The pan runs from -1, left, to 1.
    void Add(const Signal& other, size_t start, float gain = 1, float pan = 0);

    /// Folds what lies beyond that length back onto the start, as a loop would have it heard.
    void Wrap(size_t frames);

    Engine::Wave ToWave() const;
};

}  // namespace Tools
