/*
 * Carries out the edits that build up a sound, and its final conversion to interleaved whole
 * numbers. The channels must be of one length, since Frames reads the first alone. Add and Wrap
 * sum without a limit, so samples may pass 1 until ToWave clamps them.
 */
#include "content/sound/Signal.h"

#include "base/Math.h"

namespace Tools {

float Signal::Peak() const {
    float peak = 0;
    for (const Samples& channel : Channels) {
        for (const float sample : channel) peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

void Signal::Resize(size_t frames) {
    for (Samples& channel : Channels) channel.resize(frames);
}

void Signal::Scale(float gain) {
    for (Samples& channel : Channels) {
        for (float& sample : channel) sample *= gain;
    }
}

// Stops at the shorter of the two, so frames beyond the gains keep their level.
void Signal::Multiply(const Samples& gains) {
    for (Samples& channel : Channels) std::ranges::transform(channel, gains, channel.begin(), std::multiplies{});
}

void Signal::Add(const Signal& other, size_t start, float gain, float pan) {
    if (Channels.size() == 1 && (pan != 0 || other.Channels.size() == 2)) MakeStereo();
    Resize(std::max(Frames(), start + other.Frames()));
    for (size_t side = 0; side < Channels.size(); ++side) {
        const Samples& source = side == 0 ? other.Channels.front() : other.Channels.back();
        // Keeps the summed power of both sides constant: at gain 1, pan 0 gives 1 and 1, and pan 1
        // gives 0 and 1.41.
        const float sideGain = gain * std::sqrt(1 + (side == 0 ? -pan : pan));
        float* target = Channels[side].data() + start;
        for (const float sample : source) *target++ += sample * sideGain;
    }
}

void Signal::Wrap(size_t frames) {
    for (Samples& channel : Channels) {
        // When 250 frames are folded to 100, frame 230 lands on 30. The length must be above zero
        // for the remainder.
        for (size_t frame = frames; frame < channel.size(); ++frame) channel[frame % frames] += channel[frame];
    }
    Resize(frames);
}

Engine::Wave Signal::ToWave() const {
    Engine::Wave wave{.Channels = static_cast<int>(Channels.size()), .SampleRate = SampleRate};
    for (size_t frame = 0; frame < Frames(); ++frame) {
        for (const Samples& channel : Channels) {
            wave.Samples.push_back(Base::RoundToInt(Base::Clamp(channel[frame], -1, 1) * 32767));
        }
    }
    return wave;
}

}  // namespace Tools
