/*
 * Encodes a synthesised signal as Vorbis, decodes it again and measures how much the compression
 * changed. Compress decodes its own result to learn the real peak, and BandDifference filters two
 * signals into octave bands to compare their levels.
 */
#include "content/sound/Compress.h"

#include "content/sound/Filter.h"
#include "engine/audio/Vorbis.h"
#include "inspection/VorbisEncode.h"

namespace Tools {
namespace {

constexpr float BandHertz[] = {63, 125, 250, 500, 1000, 2000, 4000, 8000};
/// An octave wide.
constexpr float BandQ = 1.41f;
constexpr float HeardRange = 40;
/// Compression moves a peak by up to a decibel or so, which must not take it over full scale.
constexpr float HighestCookedPeak = 0.97f;

float LevelOf(const Signal& signal) {
    double energy = 0;
    for (const Samples& channel : signal.Channels) {
        for (const float sample : channel) energy += sample * sample;
    }
    // The energy of all channels is divided by frames, not samples, so two equal channels measure
    // about 3 dB above one. An empty signal divides by 1 instead of 0.
    return DecibelsOf(static_cast<float>(std::sqrt(energy / std::max<size_t>(signal.Frames(), 1))));
}

}  // namespace

std::string Compress(const Signal& signal, bool isLoop) {
    Signal level = signal;
    std::string file = Engine::EncodeVorbis(level.ToWave(), CookedQuality, isLoop);
    for (int tries = 0; tries < 3; ++tries) {
        const float peak = Decompress(file).Peak();
        if (peak <= HighestCookedPeak) break;
        // A decoded peak of 1.08 scales the signal by about 0.889, the last hundredth being a
        // margin. Encoding starts again from the scaled signal, not the decoded one, so losses do
        // not pile up.
        level.Scale(HighestCookedPeak / peak * 0.99f);
        file = Engine::EncodeVorbis(level.ToWave(), CookedQuality, isLoop);
    }
    return file;
}

Signal Decompress(const std::string& file) {
    const Engine::Wave wave = Engine::DecodeVorbis(file);
    Signal signal;
    signal.Channels.assign(wave.Channels, Samples(wave.Samples.size() / wave.Channels));
    for (size_t sample = 0; sample < wave.Samples.size(); ++sample) {
        // Samples are interleaved: in stereo, sample 5 is frame 2 of channel 1. Dividing by 32767
        // brings 16-bit values to the range around -1 to 1.
        signal.Channels[sample % wave.Channels][sample / wave.Channels] = wave.Samples[sample] / 32767.f;
    }
    return signal;
}

float BandDifference(const Signal& original, const Signal& copy) {
    std::vector<std::pair<float, float>> levels;
    for (const float hertz : BandHertz) {
        Signal before = original, after = copy;
        Filter(before, Pass::Band, hertz, BandQ);
        Filter(after, Pass::Band, hertz, BandQ);
        levels.emplace_back(LevelOf(before), LevelOf(after));
    }
    const float loudest = std::ranges::max(levels | std::views::keys);
    float difference = 0;
    for (const auto [before, after] : levels) {
        // With the loudest band at -10 dB, one at -50 or below is skipped, as a change there would
        // hardly be heard.
        if (before > loudest - HeardRange) difference = std::max(difference, std::abs(after - before));
    }
    return difference;
}

}  // namespace Tools
