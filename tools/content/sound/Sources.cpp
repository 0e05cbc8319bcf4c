#include "content/sound/Sources.h"

#include "base/Math.h"

namespace Tools {
namespace {

constexpr float Turn = 2 * Base::Pi;
/// In cycles a frame. Anything higher would fold back as a false tone.
constexpr float HighestStep = 0.45f;
constexpr float Inaudible = 1e-4f;

float Fraction(float phase) {
    return phase - std::floor(phase);
}

/// Rounds off the jump of a wave at phase 0, which keeps its aliasing low.
float SoftenJump(float phase, float step) {
    const float distance = std::min(phase, 1 - phase) / step;
    if (distance >= 1) return 0;
    return (phase < 0.5f ? -1 : 1) * (1 - distance) * (1 - distance);
}

float Saw(float phase, float step) {
    return 2 * phase - 1 - SoftenJump(phase, step);
}

float Oscillate(Waveform wave, float phase, float step) {
    switch (wave) {
        case Waveform::Triangle: return 4 * std::abs(Fraction(phase + 0.75f) - 0.5f) - 1;
        case Waveform::Saw: return Saw(Fraction(phase + 0.5f), step);
        case Waveform::Square: return Saw(Fraction(phase + 0.5f), step) - Saw(Fraction(phase), step);
        default: return std::sin(phase * Turn);
    }
}

/// The pitch of each frame, in cycles a frame.
Samples DrawSteps(const Source& source, const Voice& voice, Dice& dice) {
    Samples steps = source.Pitch.value_or(Curve::Constant(voice.NotePitch)).Draw(voice.Frames, dice);
    const Samples bend = source.Bend.Draw(voice.Frames, dice);
    for (size_t frame = 0; frame < steps.size(); ++frame) {
        steps[frame] *= std::exp2(bend[frame] / 12) * voice.Transposition / SampleRate;
    }
    return steps;
}

/// Adds one partial, whose level is multiplied by `fade` in each frame.
void AddPartial(Samples& tone, const Source& source, const Samples& steps, const Samples& fmDepth, Partial partial,
                float fade, float phase) {
    float modulator = 0;
    for (size_t frame = 0; frame < tone.size() && partial.Gain > Inaudible; ++frame, partial.Gain *= fade) {
        const float step = steps[frame] * partial.Ratio;
        if (step >= HighestStep) continue;
        float shift = 0;
        if (!fmDepth.empty()) {
            shift = fmDepth[frame] * std::sin(modulator * Turn) / Turn;
            modulator = Fraction(modulator + step * source.FmRatio);
        }
        tone[frame] += partial.Gain * Oscillate(source.Wave, phase + shift, step);
        if ((phase += step) >= 1) phase -= 1;
    }
}

Samples Tone(const Source& source, const Voice& voice, Dice& dice) {
    const Samples steps = DrawSteps(source, voice, dice);
    const Samples fmDepth = source.FmDepth ? source.FmDepth->Draw(voice.Frames, dice) : Samples{};
    Samples tone(voice.Frames);
    for (const Partial& partial : source.Partials) {
        // The envelope supplies the decay that all partials share.
        const float fade = DecayPerFrame(voice.Decay * partial.Life) / DecayPerFrame(voice.Decay);
        AddPartial(tone, source, steps, fmDepth, partial, fade, 0);
        if (source.Detune == 0) continue;
        for (const float cents : {-source.Detune, source.Detune}) {
            const Partial detuned{partial.Ratio * std::exp2(cents / 1200), partial.Gain * 0.6f};
            AddPartial(tone, source, steps, fmDepth, detuned, fade, dice.Unit());
        }
    }
    return tone;
}

/// A string: one period of noise that runs round a delay and loses its highs on each pass.
Samples Pluck(const Source& source, const Voice& voice, Dice& dice) {
    const Samples steps = DrawSteps(source, voice, dice);
    const float damping = Base::Lerp(0.5f, 0.08f, source.Brightness);
    const float pickSoftness = Base::Lerp(0.97f, 0.3f, source.Brightness * source.Brightness);
    Samples string(voice.Frames);
    const auto at = [&string](double frame) {
        if (frame < 0) return 0.f;
        const auto whole = static_cast<size_t>(frame);
        return Base::Lerp(string[whole], string[whole + 1], static_cast<float>(frame - whole));
    };
    const float firstPeriod = 1 / steps.front();
    float pick = 0;
    for (size_t frame = 0; frame < string.size(); ++frame) {
        // The sine gives every pluck a firm fundamental, whatever the noise holds.
        const float push = frame < firstPeriod ? dice.Signed() + 0.5f * std::sin(Turn * frame / firstPeriod) : 0;
        pick = frame < firstPeriod * 4 ? Base::Lerp(push, pick, pickSoftness) : 0;
        const double earlier = static_cast<double>(frame) - std::max(1 / steps[frame], 3.f) + damping;
        string[frame] = pick + Base::Lerp(at(earlier), at(earlier - 1), damping);
    }
    const float offset = std::reduce(string.begin(), string.end()) / string.size();
    for (float& sample : string) sample -= offset;
    return string;
}

/// Sharp ticks at random times, a few of them loud.
Samples Crackle(const Source& source, const Voice& voice, Dice& dice) {
    const float fade = DecayPerFrame(0.004f);
    Samples ticks = source.Density.Draw(voice.Frames, dice);
    float level = 0;
    for (float& sample : ticks) {
        if (dice.Unit() * SampleRate < sample) level = std::max(level, 0.1f + std::pow(dice.Unit(), 3.f));
        sample = level * dice.Signed();
        level = level > Inaudible ? level * fade : 0;
    }
    return ticks;
}

/// White noise plus leaky sums of it, each given as its leak and its weight.
Samples Noise(size_t frames, float direct, std::vector<std::pair<float, float>> sums, Dice& dice) {
    Samples noise(frames), states(sums.size());
    for (float& sample : noise) {
        const float white = dice.Signed();
        sample = white * direct;
        for (size_t sum = 0; sum < sums.size(); ++sum) {
            sample += states[sum] = states[sum] * sums[sum].first + white * sums[sum].second;
        }
    }
    return noise;
}

}  // namespace

Samples Generate(const Source& source, const Voice& voice, Dice& dice) {
    switch (source.Wave) {
        case Waveform::White: return Noise(voice.Frames, 1, {}, dice);
        case Waveform::Pink: return Noise(voice.Frames, 0.18f, {{0.997f, 0.1f}, {0.963f, 0.3f}, {0.57f, 1.05f}}, dice);
        case Waveform::Brown: return Noise(voice.Frames, 0, {{0.992f, 1}}, dice);
        case Waveform::Crackle: return Crackle(source, voice, dice);
        case Waveform::Pluck: return Pluck(source, voice, dice);
        default: return Tone(source, voice, dice);
    }
}

}  // namespace Tools
