/*
 * Blends a sound with the echoes of a room. The channels are summed into one input, smeared by the
 * diffusers in turn, then sent round eight delay lines that feed one another through a mixing
 * step. The echoes are scaled to the energy of the dry sound before blending, so the mix sets
 * their share however long the room's time is.
 */
#include "content/sound/Reverb.h"

#include "base/Math.h"

namespace Tools {
namespace {

/// Frames of delay; primes, so that echoes do not pile up.
constexpr std::array<size_t, 4> DiffuserDelays{113, 173, 337, 461};
constexpr std::array<size_t, 8> LineDelays{887, 1087, 1307, 1543, 1801, 2083, 2371, 2719};

using Taps = std::array<float, LineDelays.size()>;

/// Smears each click into many with an all-pass filter.
void Diffuse(Samples& samples, size_t delay) {
    constexpr float Feedback = 0.62f, Floor = 1e-20f;
    Samples line(delay);
    for (size_t frame = 0; frame < samples.size(); ++frame) {
        float& slot = line[frame % delay];
        const float stored = samples[frame] + Feedback * slot + Floor;
        samples[frame] = std::exchange(slot, stored) - Feedback * stored;
    }
}

/// Feeds every line to every other without changing the energy: a Hadamard transform.
void Scramble(Taps& taps) {
    for (size_t stride = 1; stride < taps.size(); stride *= 2) {
        for (size_t line = 0; line < taps.size(); ++line) {
            if (line & stride) continue;
            const float a = taps[line], b = taps[line + stride];
            taps[line] = (a + b) * std::sqrt(0.5f);
            taps[line + stride] = (a - b) * std::sqrt(0.5f);
        }
    }
}

/// A feedback delay network. Each channel listens to another mix of its lines.
Signal Echoes(const Samples& input, const Room& room, size_t channels) {
    std::array<Samples, LineDelays.size()> lines;
    Taps losses{}, dulled{};
    for (size_t line = 0; line < lines.size(); ++line) {
        lines[line].resize(LineDelays[line]);
        // Longer lines lose more per pass, so that all fade at one rate: with a time of 1 second,
        // 887 frames cost 1.2 dB and 2719 cost 3.7 dB.
        losses[line] = std::pow(DecayPerFrame(room.Time), LineDelays[line]);
    }
    Signal echoes{std::vector(channels, Samples(input.size()))};
    for (size_t frame = 0; frame < input.size(); ++frame) {
        for (size_t line = 0; line < lines.size(); ++line) {
            // The slot still holds what was written one full delay ago; it is overwritten only at
            // the end of this frame.
            const float heard = lines[line][frame % LineDelays[line]] * losses[line];
            dulled[line] = Base::Lerp(heard, dulled[line], room.Damping * 0.8f);
        }
        Taps taps = dulled;
        Scramble(taps);
        for (size_t side = 0; side < channels; ++side) echoes.Channels[side][frame] = taps[side + 1];
        for (size_t line = 0; line < lines.size(); ++line)
            lines[line][frame % LineDelays[line]] = taps[line] + input[frame];
    }
    return echoes;
}

float Energy(const Signal& signal) {
    // Starting above zero keeps the caller's division finite when the echoes are silent.
    double sum = 1e-12;
    for (const Samples& channel : signal.Channels)
        sum = std::inner_product(channel.begin(), channel.end(), channel.begin(), sum);
    return static_cast<float>(sum);
}

}  // namespace

void Reverberate(Signal& signal, const Room& room) {
    // This comes before the copy below, which needs the silent tail for the echoes to ring into.
    signal.Resize(signal.Frames() + FramesIn(room.Time));
    Samples input = signal.Channels.front();
    std::ranges::transform(input, signal.Channels.back(), input.begin(), std::plus{});
    for (const size_t delay : DiffuserDelays) Diffuse(input, delay);

    const Signal echoes = Echoes(input, room, signal.Channels.size());
    const float equalEnergy = std::sqrt(Energy(signal) / Energy(echoes));
    signal.Scale(1 - room.Mix);
    signal.Add(echoes, 0, room.Mix * equalEnergy);
}

}  // namespace Tools
