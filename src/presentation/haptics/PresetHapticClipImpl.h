#pragma once

#include <map>
#include <optional>
#include <string>

#include "framework/Framework.h"

namespace Borea {

enum class PresetHapticClipType { Emphasis, Constant, Preset, Clip };

/// The data of authored clips, by name.
using HapticClipAssets = std::map<std::string, std::string>;

/// A vibration as the `HapticPlayer` takes it.
struct PresetHapticClipImpl {
    static PresetHapticClipImpl EmphasisInstance(float frequency, float amplitude);
    static PresetHapticClipImpl ConstantInstance(float frequency, float amplitude, float duration);
    static PresetHapticClipImpl PresetInstance(int presetType);
    static PresetHapticClipImpl ClipInstance(std::string data);
    /// Throws an `InvalidOperationError` when no asset has the name.
    static PresetHapticClipImpl ClipInstance(const HapticClipAssets& assets, const std::string& name);

    float FrequencyOrDefault() const { return Frequency.value_or(0); }
    float AmplitudeOrDefault() const { return Amplitude.value_or(0); }
    float DurationOrDefault() const { return Duration.value_or(0); }

    PresetHapticClipType Type = PresetHapticClipType::Emphasis;
    std::optional<float> Frequency;
    std::optional<float> Amplitude;
    std::optional<float> Duration;
    std::string Data;
    int PresetType = -1;
};

namespace PresetHapticAsync {

/// Ends when the playback does. Cancelling stops the playback.
Task<> PlayAsync(PresetHapticClipImpl clip, CancellationToken token);

}  // namespace PresetHapticAsync
}  // namespace Borea
