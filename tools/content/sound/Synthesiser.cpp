#include "content/sound/Synthesiser.h"

#include "base/Errors.h"
#include "content/sound/Filter.h"
#include "content/sound/LayerPlayer.h"
#include "content/sound/Measure.h"
#include "content/sound/Reverb.h"

namespace Tools {
namespace {

constexpr float LowestHertz = 25;
constexpr float SilenceDecibels = -60;
/// Peaks above the knee are bent under the ceiling. One beyond `HardestPeak` turns the whole clip down instead.
constexpr float Knee = 0.6f, Ceiling = 0.89f, HardestPeak = 1.5f;

void SetChannels(Signal& signal, bool stereo) {
    if (stereo) return signal.MakeStereo();
    if (signal.Channels.size() == 1) return;
    Samples& left = signal.Channels.front();
    std::ranges::transform(left, signal.Channels.back(), left.begin(), std::plus{});
    signal.Channels.pop_back();
}

/// Cuts the inaudible end off and fades out what is left, so that it stops at zero.
void TrimEnd(Signal& signal) {
    const auto isAudible = [floor = signal.Peak() * GainOf(SilenceDecibels)](float sample) {
        return std::abs(sample) >= floor;
    };
    size_t frames = 1;
    for (const Samples& channel : signal.Channels) {
        frames = std::max<size_t>(frames, channel.rend() - std::find_if(channel.rbegin(), channel.rend(), isAudible));
    }
    signal.Resize(frames);
    const size_t fade = std::min(frames / 4, FramesIn(0.005));
    for (Samples& channel : signal.Channels) {
        for (size_t left = 0; left < fade; ++left) channel[frames - 1 - left] *= static_cast<float>(left) / fade;
    }
}

void SetLevel(Signal& signal, const Recipe& recipe) {
    signal.Scale(1 / signal.Peak());
    signal.Scale(std::min(GainOf(recipe.Loudness - LoudnessOf(signal, recipe.Loop.has_value())), HardestPeak));
    for (Samples& channel : signal.Channels) {
        for (float& sample : channel) {
            const float excess = (std::abs(sample) - Knee) / (Ceiling - Knee);
            if (excess > 0) sample = std::copysign(Knee + (Ceiling - Knee) * std::tanh(excess), sample);
        }
    }
}

}  // namespace

Signal Synthesise(const NamedRecipe& clip) {
    const Recipe& recipe = clip.Recipe;
    Signal signal;
    const Cue cue{.Length = recipe.Loop.value_or(Cue{}.Length), .FillsLoop = recipe.Loop.has_value()};
    PlayLayer(recipe.Root, cue, Dice::Named(clip.Name, recipe.Seed), signal);
    if (!std::isnormal(signal.Peak())) throw Base::FormatError(clip.Name + ": the recipe makes no sound");

    SetChannels(signal, recipe.Stereo);
    if (recipe.Room) Reverberate(signal, *recipe.Room);
    // Room for the filter to settle, since a loop needs all of every tail.
    signal.Resize(signal.Frames() + FramesIn(0.2));
    Filter(signal, Pass::High, LowestHertz, 0.707f);
    recipe.Loop ? signal.Wrap(FramesIn(*recipe.Loop)) : TrimEnd(signal);
    SetLevel(signal, recipe);
    return signal;
}

}  // namespace Tools
