/*
 * Maps a clip's class to a predefined effect or a short waveform and hands it to the bridge, which
 * checks the device and logs refusals.
 */
#include "presentation/haptics/AndroidNativeHapticService.h"

#include "presentation/haptics/GameHapticClips.h"

namespace Borea {
namespace {

constexpr int ShoveMilliseconds = 4;
constexpr int ShoveAmplitude = 32;

// None means that the class has no effect. An id of 0, from a system without predefined effects,
// still counts as one and goes on to VibratePredefined, which refuses it with a warning.
std::optional<int> EffectOf(const IHapticClip& clip, const EffectType& effects) {
    if (IsClipOf<DefaultFailureClip>(clip)) return effects.EffectDoubleClick;
    if (IsClipOf<DefaultSuccessClip, ExplodeClip, HoleDugClip>(clip)) return effects.EffectClick;
    const bool ticks = IsClipOf<DefaultCollapseClip, DefaultSelectionClip, DefaultTapClip>(clip) ||
                       IsClipOf<CollectClip, HitClip, HurdleHitClip, SinkClip>(clip);
    return ticks ? std::optional(effects.EffectTick) : std::nullopt;
}

}  // namespace

void AndroidNativeHapticService::InitializeDevice() {
    _bridge.Initialize();
    Logger().Info("[Haptics]: Initialized. AndroidNativeHapticService.");
}

Task<> AndroidNativeHapticService::VibrateImpl(Shared<IHapticClip> clip, CancellationToken token) {
    // Only the token of the latest vibration may stop the motor.
    _cancellation.Dispose();
    if (token.CanBeCancelled()) Own(_cancellation = token.Register([this] { _bridge.Cancel(); }));

    if (const auto effect = EffectOf(*clip, _bridge.Effects())) {
        _bridge.VibratePredefined(*effect, false);
    } else if (IsClipOf<ShoveClip>(*clip)) {
        _bridge.Vibrate({ShoveMilliseconds}, std::vector{ShoveAmplitude}, -1, false);
    } else {
        Logger().Warning("[Haptics]: Unsupported clip type. " + clip->Id());
    }
    // Ends as soon as the request is handed on, without waiting for the motor; the registered
    // token can still cancel it later.
    return {};
}

}  // namespace Borea
