#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Enum.h"
#include "content/sound/Curve.h"

// What docs/sound.md describes, read and checked. Times are seconds and frequencies hertz.
namespace Tools {

BOREA_ENUM(Waveform, Sine, Triangle, Saw, Square, Pluck, White, Pink, Brown, Crackle);

constexpr bool IsNoise(Waveform wave) {
    return wave >= Waveform::White;
}

/// One of the tones that sound together.
struct Partial {
    float Ratio = 1;
    float Gain = 1;
    /// Its share of the layer's decay time.
    float Life = 1;
};

/// Where a layer's sound comes from.
struct Source {
    Waveform Wave = Waveform::Sine;
    /// None follows the note being played.
    std::optional<Curve> Pitch;
    Curve Bend = Curve::Constant(0);
    std::vector<Partial> Partials{1};
    /// Cents between three voices in unison.
    float Detune = 0;
    std::optional<Curve> FmDepth;
    float FmRatio = 1;
    float Brightness = 0.5f;
    Curve Density = Curve::Constant(200);
};

struct Band {
    Curve Frequency;
    float Q = 1;
    float Gain = 1;
};

struct Filters {
    std::optional<Band> Highpass;
    std::optional<Band> Lowpass;
    /// Side by side.
    std::vector<Band> Bands;
    float Drive = 0;
};

struct Envelope {
    std::optional<Amount> Attack, Decay, Length, Release;
};

/// A note of a score.
struct Note {
    float Start = 0;
    float Length = 0;
    float Pitch = 0;
    float Gain = 1;
};

/// When a layer plays.
struct Timing {
    Amount At;
    Amount Repeat{1};
    Amount Every{0.25f};
    /// Spreads the repeats over this time at random, in place of `Every`.
    std::optional<float> Scatter;
    float Fade = 1;
    float Step = 0;
    float Jitter = 0;
    std::vector<Note> Notes;
};

/// A source, or a group of other layers, and what is done to its sound.
struct Layer {
    Tools::Source Source;
    std::vector<Layer> Layers;
    Tools::Filters Filters;
    Tools::Envelope Envelope;
    Tools::Timing Timing;
    Curve Gain = Curve::Constant(1);
    Amount Transpose;
    Amount Pan;
};

struct Room {
    float Time = 1;
    float Mix = 0.2f;
    float Damping = 0.5f;
};

struct Recipe {
    Layer Root;
    std::optional<Tools::Room> Room;
    /// The length of a sound that repeats.
    std::optional<float> Loop;
    float Loudness = 0;
    bool Stereo = false;
    int Seed = 0;
};

/// A clip to be made. Clips of one recipe differ because their names seed them.
struct NamedRecipe {
    std::string Name;
    Tools::Recipe Recipe;
};

}  // namespace Tools
