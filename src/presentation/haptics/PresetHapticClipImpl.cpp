/*
 * Builds descriptions of vibrations and plays them on the shared HapticPlayer. The factories fill
 * just the fields that their type needs; Start chooses the player's call by Type, and PlayAsync
 * waits for the playback to stop or the token to be cancelled.
 */
#include "presentation/haptics/PresetHapticClipImpl.h"

#include "engine/haptics/HapticPlayer.h"
#include "engine/scene/Application.h"

namespace Borea {
namespace {

void Start(HapticPlayer& player, const PresetHapticClipImpl& clip) {
    const float amplitude = clip.AmplitudeOrDefault();
    const float frequency = clip.FrequencyOrDefault();
    switch (clip.Type) {
        case PresetHapticClipType::Emphasis: return player.PlayEmphasis(amplitude, frequency);
        case PresetHapticClipType::Constant: return player.PlayConstant(amplitude, frequency, clip.DurationOrDefault());
        case PresetHapticClipType::Preset: return player.PlayPreset(clip.PresetType);
        case PresetHapticClipType::Clip: return player.PlayClip(clip.Data);
    }
    // Reached only by a Type outside the enum, since each listed case returns.
    throw OutOfRangeError("type");
}

}  // namespace

// Takes the frequency first, while the player takes the amplitude first; the named fields keep the
// two apart.
PresetHapticClipImpl PresetHapticClipImpl::EmphasisInstance(float frequency, float amplitude) {
    return {.Type = PresetHapticClipType::Emphasis, .Frequency = frequency, .Amplitude = amplitude};
}

PresetHapticClipImpl PresetHapticClipImpl::ConstantInstance(float frequency, float amplitude, float duration) {
    return {
        .Type = PresetHapticClipType::Constant, .Frequency = frequency, .Amplitude = amplitude, .Duration = duration};
}

PresetHapticClipImpl PresetHapticClipImpl::PresetInstance(int presetType) {
    return {.Type = PresetHapticClipType::Preset, .PresetType = presetType};
}

PresetHapticClipImpl PresetHapticClipImpl::ClipInstance(std::string data) {
    return {.Type = PresetHapticClipType::Clip, .Data = std::move(data)};
}

PresetHapticClipImpl PresetHapticClipImpl::ClipInstance(const HapticClipAssets& assets, const std::string& name) {
    const auto asset = assets.find(name);
    if (asset == assets.end()) throw InvalidOperationError("there is no haptic clip named " + name);
    return ClipInstance(asset->second);
}

Task<> PresetHapticAsync::PlayAsync(PresetHapticClipImpl clip, CancellationToken token) {
    HapticPlayer& player = App().Instance<HapticPlayer>();
    Start(player, clip);
    // Kept apart from the wait, which ends on a stop or a cancel alike; this task tells which it
    // was.
    const Task<> stopped = player.PlaybackStopped().FirstAsync();
    co_await stopped.OrCancelledBy(token);
    // Still pending means that the token ended the wait, so the player has to be stopped here.
    if (!stopped.IsCompleted()) player.Stop();
}

}  // namespace Borea
