/*
 * Plays clips through the shared HapticPlayer, after PresetHapticClipMapper has turned each into a
 * vibration. The base class calls InitializeDevice once, and VibrateImpl for a clip that it lets
 * through; the player is looked up anew at each use.
 */
#include "presentation/haptics/PresetHapticService.h"

#include "base/Format.h"
#include "engine/haptics/HapticPlayer.h"
#include "engine/scene/Application.h"

namespace Borea {
namespace {

HapticPlayer& Player() {
    return App().Instance<HapticPlayer>();
}

}  // namespace

void PresetHapticService::Acquire() {
    Player().Initialize();
}

void PresetHapticService::Release() {
    Player().Release();
}

bool PresetHapticService::Supported() const {
    return Player().Capabilities().MeetsAdvancedRequirements;
}

void PresetHapticService::InitializeDevice() {
    // Comes before the capabilities are read, so the log describes the initialised player.
    Player().Initialize();
    const HapticCapabilities& device = Player().Capabilities();
    Logger().Debug(Format("[Haptics]: Advanced: {0}", device.MeetsAdvancedRequirements));
    Logger().Debug(Format("[Haptics]: Amplitude Control: {0}", device.AmplitudeControl));
    Logger().Debug(Format("[Haptics]: Frequency Control: {0}", device.FrequencyControl));
    Logger().Debug(Format("[Haptics]: Amplitude Modulation: {0}", device.AmplitudeModulation));
    Logger().Debug(Format("[Haptics]: Frequency Modulation: {0}", device.FrequencyModulation));
    Logger().Debug(Format("[Haptics]: Emphasis: {0}", device.Emphasis));
    Logger().Debug(Format("[Haptics]: Loop: {0}", device.Loop));
    Logger().Info("[Haptics]: Initialized. PresetHapticService");
}

Task<> PresetHapticService::VibrateImpl(Shared<IHapticClip> clip, CancellationToken token) {
    const auto& mapped = _clipMapper.AsImpl(*clip);
    if (!mapped) {
        Logger().Warning(Format("[Vibrate]: Mapped clip for {0} is null.", clip->Id()));
        return {};
    }
    Logger().Verbose("[Vibrate]: Vibrating... " + clip->Id());
    // Copies the cached vibration into the call. The task lasts as long as the playback, so the
    // base class drops other clips until then.
    return PresetHapticAsync::PlayAsync(*mapped, std::move(token));
}

}  // namespace Borea
