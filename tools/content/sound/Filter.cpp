/*
 * Shapes a sound in place, channel by channel, with a soft clip and two-pole filters. ApplyFilters
 * draws a frequency curve into one value per frame, and Filter feeds these to a loop that keeps
 * separate state for each channel. The draws share one dice, so the order of the stages decides
 * which random numbers a stage gets.
 */
#include "content/sound/Filter.h"

#include "base/Math.h"

namespace Tools {
namespace {

constexpr size_t FramesPerTuning = 16;
/// Keeps a filter that has fallen silent from computing with denormal numbers, which is very slow.
constexpr float Floor = 1e-20f;

/// A state-variable filter with trapezoidal integrators.
void FilterChannel(Samples& samples, Pass pass, auto hertzAt, float q) {
    const float damping = 1 / q;
    float bandState = 0, lowState = 0, rate = 0, scale = 0;
    for (size_t frame = 0; frame < samples.size(); ++frame) {
        if (frame % FramesPerTuning == 0) {
            // The tangent has its pole at half the sample rate, so the ratio stops at 0.48, where
            // the rate is about 15.9.
            rate = std::tan(Base::Pi * Base::Clamp(hertzAt(frame) / SampleRate, 1e-4f, 0.48f));
            scale = 1 / (1 + rate * (rate + damping));
        }
        const float high = (samples[frame] + Floor - (damping + rate) * bandState - lowState) * scale;
        const float band = rate * high + bandState;
        const float low = rate * band + lowState;
        bandState = band + rate * high + Floor;
        lowState = low + rate * band;
        // At its centre the band reaches q; times damping, which is 1 / q, it reaches 1 for any q.
        samples[frame] = pass == Pass::Low ? low : (pass == Pass::High ? high : band * damping);
    }
}

void Saturate(Signal& signal, float drive) {
    const float peak = signal.Peak();
    if (peak == 0) return;
    for (Samples& channel : signal.Channels) {
        // The loudest sample stays at the peak while quieter ones rise: with a drive of 3, half
        // the peak becomes about 0.91 of it.
        for (float& sample : channel) sample = peak * std::tanh(sample / peak * drive) / std::tanh(drive);
    }
}

}  // namespace

void Filter(Signal& signal, Pass pass, const Samples& hertz, float q) {
    for (Samples& channel : signal.Channels)
        FilterChannel(channel, pass, [&](size_t frame) { return hertz[frame]; }, q);
}

void Filter(Signal& signal, Pass pass, float hertz, float q) {
    for (Samples& channel : signal.Channels) FilterChannel(channel, pass, [=](size_t) { return hertz; }, q);
}

void ApplyFilters(Signal& signal, const Filters& filters, float transposition, Dice& dice) {
    const auto filtered = [&](Signal input, Pass pass, const Band& band) {
        Samples hertz = band.Frequency.Draw(input.Frames(), dice);
        for (float& value : hertz) value *= transposition;
        Filter(input, pass, hertz, band.Q);
        return input;
    };
    if (filters.Drive > 0) Saturate(signal, filters.Drive);
    if (!filters.Bands.empty()) {
        // The signal starts again empty, so that the bands hear the same input and not each
        // other's output.
        const Signal input = std::exchange(signal, {});
        for (const Band& band : filters.Bands) signal.Add(filtered(input, Pass::Band, band), 0, band.Gain);
    }
    if (filters.Highpass) signal = filtered(std::move(signal), Pass::High, *filters.Highpass);
    if (filters.Lowpass) signal = filtered(std::move(signal), Pass::Low, *filters.Lowpass);
}

}  // namespace Tools
