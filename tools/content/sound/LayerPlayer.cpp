/*
 * Turns a tree of layers into sound and mixes it. PlayLayer lays out the repeats, PlayNotes the
 * notes within a repeat, and PlayOnce renders one play from a source or, through PlayLayer again,
 * from a group. The cue carries pitch, length and transposition down the tree, while signals come
 * back up and are filtered, shaped and scaled before they are added. Dice are forked per play, so
 * the draws inside one do not shift those of the next.
 */
#include "content/sound/LayerPlayer.h"

#include "base/Errors.h"
#include "base/Math.h"
#include "content/sound/Filter.h"
#include "content/sound/Sources.h"

namespace Tools {
namespace {

constexpr float LatestStart = 900;
constexpr float LongestLoopBlend = 0.5f;
/// The shortest edges that do not click by themselves.
constexpr float DefaultAttack = 0.001f, DefaultRelease = 0.005f;

/// An envelope with its times drawn, in seconds.
struct Shape {
    float Attack = 0;
    std::optional<float> Decay;
    float Held = 0;
    float Release = 0;
    /// Noise that blends into itself needs edges whose squares add up to 1; a tone, edges that do so themselves.
    bool KeepsPower = false;
};

std::optional<float> Draw(const std::optional<Amount>& amount, Dice& dice) {
    return amount ? std::optional(amount->Draw(dice)) : std::nullopt;
}

Shape DrawShape(const Envelope& envelope, const Cue& cue, bool isNoise, Dice& dice) {
    // In a loop, a layer with neither decay nor length gets blending edges in place of its own
    // attack and release. It runs past the loop by one blend: 8 s give min(0.5, 2) = 0.5 s, so 8.5
    // s in all.
    if (cue.FillsLoop && !envelope.Decay && !envelope.Length) {
        const float blend = std::min(LongestLoopBlend, cue.Length / 4);
        return {.Attack = blend, .Held = cue.Length, .Release = blend, .KeepsPower = isNoise};
    }
    Shape shape{.Attack = Draw(envelope.Attack, dice).value_or(DefaultAttack),
                .Decay = Draw(envelope.Decay, dice),
                .Release = Draw(envelope.Release, dice).value_or(DefaultRelease)};
    const bool ringsOut = shape.Decay && !envelope.Release;
    // Held counts from the start and includes the attack. A decay without a release ends the sound
    // by itself: with no length given, an attack of 0.01 s and a decay of 0.3 s hold it for 0.31
    // s, whatever the cue asks.
    shape.Held = Draw(envelope.Length, dice).value_or(ringsOut ? shape.Attack + *shape.Decay : cue.Length);
    return shape;
}

Samples Levels(const Shape& shape, size_t frames) {
    const auto edge = [&shape](float progress) {
        if (progress >= 1) return 1.f;
        return shape.KeepsPower ? std::sin(std::max(progress, 0.f) * Base::Pi / 2) : Base::SmoothStep(progress);
    };
    const float fade = shape.Decay ? DecayPerFrame(*shape.Decay) : 1;
    Samples levels(frames);
    float level = 1;
    for (size_t frame = 0; frame < frames; ++frame) {
        const float now = SecondsOf(frame);
        if (now > shape.Attack) level *= fade;
        const float rise = now < shape.Attack ? edge(now / shape.Attack) : 1;
        levels[frame] = level * rise * edge(1 - (now - shape.Held) / shape.Release);
    }
    return levels;
}

float RatioOf(float semitones) {
    return std::exp2(semitones / 12);
}

/// Brought to a peak of 1 after its filters, so that gains alone set the balance of a recipe.
Signal PlaySource(const Layer& layer, const Cue& cue, Dice& dice) {
    const Shape shape = DrawShape(layer.Envelope, cue, IsNoise(layer.Source.Wave), dice);
    const Voice voice{.Frames = FramesIn(shape.Held + shape.Release),
                      .NotePitch = cue.Pitch,
                      .Transposition = RatioOf(cue.Semitones),
                      .Decay = shape.Decay.value_or(shape.Held)};
    Signal signal{{Generate(layer.Source, voice, dice)}};
    ApplyFilters(signal, layer.Filters, voice.Transposition, dice);
    signal.Multiply(Levels(shape, voice.Frames));
    // Near silence is left as it is, since scaling it would divide by zero or blow up rounding
    // noise.
    if (const float peak = signal.Peak(); peak > 1e-9f) signal.Scale(1 / peak);
    return signal;
}

/// A group's length is handed on to its layers; its other envelope times shape their sum.
Signal PlayGroup(const Layer& group, Cue cue, Dice& dice) {
    Envelope envelope = group.Envelope;
    if (const std::optional<float> length = Draw(envelope.Length, dice)) {
        cue.Length = *length;
        cue.FillsLoop = false;
        // Pins the drawn length, so that the envelope below uses the value the layers got and does
        // not draw another.
        envelope.Length = Amount{*length};
    }
    // The layers draw from a fork, so adding one does not change the group's own filter and
    // envelope draws.
    Dice layersDice = dice.Fork();
    Signal signal;
    for (const Layer& layer : group.Layers) PlayLayer(layer, cue, layersDice.Fork(), signal);
    ApplyFilters(signal, group.Filters, RatioOf(cue.Semitones), dice);
    if (envelope.Attack || envelope.Decay || envelope.Release) {
        // Without a release the group is held to the end of its sum, which leaves the layers'
        // tails uncut.
        if (!envelope.Release) envelope.Length = Amount{SecondsOf(signal.Frames())};
        signal.Multiply(Levels(DrawShape(envelope, cue, false, dice), signal.Frames()));
    }
    return signal;
}

void PlayOnce(const Layer& layer, Cue cue, float start, float gain, Dice dice, Signal& mix) {
    cue.Semitones += layer.Transpose.Draw(dice);
    const float pan = layer.Pan.Draw(dice);
    start += layer.Timing.Jitter * dice.Unit();
    if (start > LatestStart) throw Base::FormatError("a layer repeats for more than a quarter of an hour");

    // Forked before the sound is made, because that takes a varying number of draws from the dice.
    Dice gainDice = dice.Fork();
    Signal signal = layer.Layers.empty() ? PlaySource(layer, cue, dice) : PlayGroup(layer, cue, dice);
    signal.Multiply(layer.Gain.Draw(signal.Frames(), gainDice));
    mix.Add(signal, FramesIn(start), gain, pan);
}

void PlayNotes(const Layer& layer, const Cue& cue, float start, float gain, Dice dice, Signal& mix) {
    if (layer.Timing.Notes.empty()) PlayOnce(layer, cue, start, gain, dice, mix);
    for (const Note& note : layer.Timing.Notes) {
        // A note replaces the cue's pitch and length and leaves FillsLoop false, so notes keep
        // their own edges inside a loop.
        const Cue noteCue{.Pitch = note.Pitch, .Length = note.Length, .Semitones = cue.Semitones};
        PlayOnce(layer, noteCue, start + note.Start, gain * note.Gain, dice.Fork(), mix);
    }
}

}  // namespace

void PlayLayer(const Layer& layer, const Cue& cue, Dice dice, Signal& mix) {
    const Timing& timing = layer.Timing;
    const int count = Base::RoundToInt(timing.Repeat.Draw(dice));
    const float first = timing.At.Draw(dice);
    Cue repeatCue = cue;
    // With At 1, Scatter 6 and 3 repeats, the second falls between 3 and 5 s. Without Scatter, the
    // starts add up by Every.
    float start = first, gain = 1;
    for (int repeat = 0; repeat < count; ++repeat) {
        // Each takes a random place in its own share of the time, which leaves no long gaps.
        if (timing.Scatter) start = first + *timing.Scatter * (repeat + dice.Unit()) / count;
        PlayNotes(layer, repeatCue, start, gain, dice.Fork(), mix);
        start += timing.Every.Draw(dice);
        gain *= timing.Fade;
        repeatCue.Semitones += timing.Step;
    }
}

}  // namespace Tools
