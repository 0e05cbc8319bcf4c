/*
 * Draws a sound column by column. For each pixel across, DrawSpectrogram takes the slice of
 * samples that falls there, draws its lowest-to-highest span as the waveform, and colours the
 * strip below from a windowed Fourier transform around the slice's start. Only the first channel
 * is drawn. The shared height constants place the strips, and the title goes on last.
 */
#include "content/sound/Spectrogram.h"

#include <stb/stb_easy_font.h>

#include <complex>

#include "base/Math.h"

namespace Tools {
namespace {

using Engine::Bitmap;
using Engine::Pixel;
using Spectrum = std::vector<std::complex<float>>;

constexpr int TitleHeight = 26, WaveHeight = 44, SpectrumHeight = 180;
constexpr float LowestHertz = 40, HighestHertz = 20000, FaintestDecibels = -90;
constexpr Pixel Paper{16, 16, 24, 255}, Ink{235, 235, 235, 255}, WaveInk{110, 190, 230, 255};

/// The discrete Fourier transform of a power of two of values.
Spectrum Transform(Spectrum values) {
    // Splits the values into even and odd places, transforms each half and joins them. One value
    // is its own transform and ends the recursion; two values a and b give a + b and a - b.
    const size_t half = values.size() / 2;
    if (half == 0) return values;
    std::array<Spectrum, 2> parts;
    for (size_t index = 0; index < values.size(); ++index) parts[index % 2].push_back(values[index]);
    const Spectrum even = Transform(std::move(parts[0])), odd = Transform(std::move(parts[1]));
    for (size_t bin = 0; bin < half; ++bin) {
        const std::complex<float> turned = odd[bin] * std::polar(1.f, -Base::Pi * bin / half);
        values[bin] = even[bin] + turned;
        values[bin + half] = even[bin] - turned;
    }
    return values;
}

/// Scaled so that a full-scale sine has a magnitude of 1.
Spectrum SpectrumAround(const Samples& samples, size_t center, size_t size) {
    Spectrum windowed(size);
    for (size_t index = 0; index < size; ++index) {
        // Positions outside the sound stay zero. The first test guards the subtraction, which
        // would wrap in unsigned numbers: at center 0 and size 1024, index 512 reads sample 0.
        if (center + index < size / 2 || center + index - size / 2 >= samples.size()) continue;
        // This window averages 1, so a sine of amplitude 1 sums to size / 2, which the factor 2 /
        // size undoes.
        const float window = 1 - std::cos(2 * Base::Pi * index / size);
        windowed[index] = samples[center + index - size / 2] * window * 2 / size;
    }
    return Transform(std::move(windowed));
}

/// Black through violet and orange to white.
Pixel HeatOf(float decibels) {
    // A level of -90 dB gives heat 0 and -15 dB gives 1; -52.5 dB gives 0.5, hence a red of 178
    // and a green of 25.
    const float heat = Base::InverseLerp(FaintestDecibels, -15, decibels);
    const auto ramp = [heat](float from, float to) { return 255 * Base::InverseLerp(from, to, heat); };
    const float blue = (ramp(0, 0.3f) - ramp(0.35f, 0.65f)) / 2 + ramp(0.8f, 1);
    return {static_cast<std::uint8_t>(ramp(0.15f, 0.65f)), static_cast<std::uint8_t>(ramp(0.45f, 0.95f)),
            static_cast<std::uint8_t>(blue), 255};
}

float HertzOfRow(int row) {
    // Rows step by equal ratios, about 20 to the octave: row 0 is 20000 Hz and row 90 is 894 Hz.
    return HighestHertz * std::pow(LowestHertz / HighestHertz, static_cast<float>(row) / SpectrumHeight);
}

void DrawSpectrumColumn(Bitmap& picture, int x, const Spectrum& spectrum) {
    const auto binOf = [&](int row) { return Base::RoundToInt(HertzOfRow(row) * spectrum.size() / SampleRate); };
    for (int row = 0; row < SpectrumHeight; ++row) {
        float strongest = 0;
        // Takes the strongest bin between the row's edges, so that a narrow peak is not lost. With
        // 1024 values, row 0 covers bins 449 to 464, while low rows share a bin.
        for (int bin = binOf(row + 1); bin <= binOf(row); ++bin)
            strongest = std::max(strongest, std::abs(spectrum[bin]));
        const bool isDecade = std::floor(std::log10(HertzOfRow(row))) != std::floor(std::log10(HertzOfRow(row + 1)));
        picture.At(x, TitleHeight + WaveHeight + row) = isDecade && x % 16 == 0 ? Ink : HeatOf(DecibelsOf(strongest));
    }
}

void DrawWaveColumn(Bitmap& picture, int x, std::span<const float> samples) {
    const auto [low, high] = std::ranges::minmax(samples);
    const auto rowOf = [](float sample) { return TitleHeight + Base::RoundToInt((1 - sample) / 2 * (WaveHeight - 1)); };
    for (int y = rowOf(high); y <= rowOf(low); ++y) picture.At(x, y) = WaveInk;
}

void DrawTitle(Bitmap& picture, std::string title) {
    struct Corner {
        float X, Y, Z;
        Pixel Color;
    };
    constexpr int Scale = 2, MostQuadsInALetter = 16;
    std::vector<std::array<Corner, 4>> quads(title.size() * MostQuadsInALetter);
    // The call returns the number of quads written, so this drops the unused rest. The library
    // writes each corner as three floats and four colour bytes, which Corner must match.
    quads.resize(stb_easy_font_print(2, 2, title.data(), nullptr, quads.data(), std::span(quads).size_bytes()));
    for (const auto& quad : quads) {
        const Corner from = quad[0], to = quad[2];
        picture.Paste(Bitmap((to.X - from.X) * Scale, (to.Y - from.Y) * Scale, Ink), from.X * Scale, from.Y * Scale);
    }
}

}  // namespace

Bitmap DrawSpectrogram(const Signal& signal, std::string title, int width) {
    const Samples& samples = signal.Channels.front();
    // Effects need fine time, and music fine pitch.
    const size_t window = samples.size() > FramesIn(4) ? 4096 : 1024;
    Bitmap picture{width, TitleHeight + WaveHeight + SpectrumHeight, Paper};
    for (int x = 0; x < width; ++x) {
        const size_t first = samples.size() * x / width;
        // The minimum of 1 gives DrawWaveColumn a sample to measure even when the sound has fewer
        // samples than the picture has columns.
        DrawWaveColumn(picture, x, std::span(samples).subspan(first, std::max<size_t>(samples.size() / width, 1)));
        DrawSpectrumColumn(picture, x, SpectrumAround(samples, first, window));
    }
    DrawTitle(picture, std::move(title));
    return picture;
}

}  // namespace Tools
