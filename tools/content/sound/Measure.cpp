/*
 * Measures a signal in two ways: its loudness, from the energy in a sliding window after weighting
 * filters, and the sharpness of the bend at a loop's seam against that of its surroundings.
 */
#include "content/sound/Measure.h"

#include "content/sound/Filter.h"

namespace Tools {

float LoudnessOf(Signal signal, bool isLoop) {
    // Close to the K-weighting of broadcast meters: little of the lowest bass, 4 dB more above 1.5 kHz.
    Filter(signal, Pass::High, 38, 0.5f);
    Signal presence = signal;
    Filter(presence, Pass::High, 1500, 0.707f);
    // GainOf(4) - 1 is about 0.58, so the highs end at 1.58 times their level, which is 4 dB.
    signal.Add(presence, 0, GainOf(4) - 1);

    // Running sums, one entry more than the frames, so a window's energy is one subtraction. An
    // effect shorter than the window is still divided by the whole of it.
    std::vector<double> energyUpTo{0};
    for (size_t frame = 0; frame < signal.Frames(); ++frame) {
        const float left = signal.Channels.front()[frame], right = signal.Channels.back()[frame];
        energyUpTo.push_back(energyUpTo.back() + (left * left + right * right) / 2);
    }
    const size_t window = isLoop ? signal.Frames() : FramesIn(0.2);
    double loudest = 0;
    for (size_t end = 0; end < energyUpTo.size(); ++end) {
        loudest = std::max(loudest, energyUpTo[end] - energyUpTo[end - std::min(end, window)]);
    }
    return DecibelsOf(static_cast<float>(std::sqrt(loudest / window)));
}

float SeamOf(const Signal& signal) {
    const size_t frames = signal.Frames();
    float atSeam = 0, nearby = 1e-4f;
    for (const Samples& channel : signal.Channels) {
        const auto kinkAt = [&](size_t frame) {
            // The second difference, which is 0 on a straight line. Adding frames before taking 1
            // keeps the unsigned index from wrapping below 0.
            return std::abs(channel[(frame + frames - 1) % frames] - 2 * channel[frame] +
                            channel[(frame + 1) % frames]);
        };
        atSeam = std::max({atSeam, kinkAt(0), kinkAt(frames - 1)});
        for (size_t frame = 1; frame < std::min(FramesIn(0.01), frames / 2); ++frame) {
            nearby = std::max({nearby, kinkAt(frame), kinkAt(frames - 1 - frame)});
        }
    }
    return atSeam / nearby;
}

}  // namespace Tools
