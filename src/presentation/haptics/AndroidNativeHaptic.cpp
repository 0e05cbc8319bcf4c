/*
 * Sends one-shot, waveform and predefined vibrations to the system vibrator, choosing the form by
 * API level and amplitude control. Each play method first asks CanVibrate, and only a request that
 * passes may cancel the running vibration. Initialize must come before them: until it has found
 * the vibrator, ApiLevel is 1 and requests end in a warning.
 */
#include "presentation/haptics/AndroidNativeHaptic.h"

#include <algorithm>

#include "base/Format.h"
#include "base/Text.h"
#include "engine/platform/PlatformFacts.h"
#include "engine/scene/Application.h"

namespace Borea {
namespace {

constexpr int MaxAmplitude = VibrationEffect::MaxAmplitude;

std::string Listed(const auto& numbers) {
    return Join(numbers, ", ", [](auto number) { return std::to_string(number); });
}

}  // namespace

void AndroidNativeHaptic::Initialize() {
    // Leaves _vibrator unset on other platforms, and does nothing when it is already set.
    if (_vibrator || App().Instance<PlatformFacts>().Kind != PlatformKind::Android) return;
    _vibrator = App().Instance<SystemVibrator>();
    _loggerService.Debug("[Haptics]: Vibration component initialized");
}

int AndroidNativeHaptic::DefaultAmplitude() const {
    return SupportsVibrationEffect() ? VibrationEffect::DefaultAmplitude : MaxAmplitude;
}

EffectType AndroidNativeHaptic::Effects() const {
    if (!SupportsPredefinedEffect()) return {};
    // Fills EffectType by position, so the order must be that of its fields.
    return {VibrationEffect::Click, VibrationEffect::DoubleClick, VibrationEffect::HeavyClick, VibrationEffect::Tick};
}

bool AndroidNativeHaptic::HasAmplitudeControl() const {
    return HasVibrator() && SupportsVibrationEffect() && _vibrator->HasAmplitudeControl;
}

bool AndroidNativeHaptic::CanVibrate(const std::string& call) const {
    if (HasVibrator()) return true;
    _loggerService.Warning(call + (_vibrator ? ": Device doesn't have Vibrator" : ": Not initialized"));
    return false;
}

void AndroidNativeHaptic::Vibrate(std::int64_t milliseconds, int amplitude, bool cancel) const {
    // Builds the text anew for each log from the current amplitude: where effects are supported, a
    // request for 300 ends up logged as 255.
    const auto call = [&] { return Format("[Android] Vibrate({0}, {1}, {2})", milliseconds, amplitude, cancel); };
    if (!CanVibrate(call())) return;
    if (cancel) Cancel();

    if (!SupportsVibrationEffect()) {
        _vibrator->Vibrate(VibrationEffect::CreateOneShot(milliseconds, MaxAmplitude));
        _loggerService.Debug(call() + ": Legacy called");
        return;
    }
    if (amplitude < 0 || amplitude > MaxAmplitude) amplitude = MaxAmplitude;
    // Without amplitude control 0 counts as a set amplitude too, so it is raised to 255 with the
    // warning. Only a device that has control gets as far as the default below.
    if (amplitude != MaxAmplitude && !HasAmplitudeControl()) {
        _loggerService.Warning(call() + ": Device doesn't have Amplitude Control, but Amplitude was set");
        amplitude = MaxAmplitude;
    }
    if (amplitude == 0) amplitude = DefaultAmplitude();
    _vibrator->Vibrate(VibrationEffect::CreateOneShot(milliseconds, amplitude));
    _loggerService.Debug(call() + ": Effect called");
}

void AndroidNativeHaptic::Vibrate(const std::vector<std::int64_t>& pattern, Amplitudes amplitudes, int repeat,
                                  bool cancel) const {
    const auto call = [&] {
        return Format("Vibrate(({0}), ({1}), {2}, {3})", Listed(pattern), amplitudes ? Listed(*amplitudes) : "null",
                      repeat, cancel);
    };
    // Logs before the reset, so this warning still shows the list, while later messages show null.
    const auto dropAmplitudes = [&](const char* reason) {
        _loggerService.Warning(call() + reason);
        amplitudes.reset();
    };
    if (!CanVibrate(call())) return;

    if (amplitudes && amplitudes->size() != pattern.size()) {
        dropAmplitudes(": Length of Amplitudes array is not equal to Pattern array. Amplitudes will be ignored.");
    }
    if (amplitudes) {
        // The parameter is the method's own copy, so the caller's list keeps its values.
        for (int& amplitude : *amplitudes) amplitude = std::clamp(amplitude, 1, MaxAmplitude);
    }
    if (cancel) Cancel();

    // Stands before the check for amplitude control, so an older system plays the bare pattern
    // without a warning about it.
    if (!SupportsVibrationEffect()) {
        _vibrator->Vibrate(VibrationEffect::CreateWaveform(pattern, {}, repeat));
        _loggerService.Debug(call() + ": Legacy called");
        return;
    }
    if (amplitudes && !HasAmplitudeControl()) {
        dropAmplitudes(": Device doesn't have Amplitude Control, but Amplitudes was set");
    }
    _vibrator->Vibrate(VibrationEffect::CreateWaveform(pattern, amplitudes.value_or(std::vector<int>{}), repeat));
    _loggerService.Debug(call() + (amplitudes ? ": Effect with amplitudes called" : ": Effect called"));
}

void AndroidNativeHaptic::VibratePredefined(int effectId, bool cancel) const {
    const std::string call = Format("VibratePredefined ({0})", effectId);
    if (!CanVibrate(call)) return;
    if (!SupportsPredefinedEffect()) {
        _loggerService.Warning(call + ": Device doesn't support Predefined Effects (Api Level >= 29)");
        return;
    }
    // Comes after the check for support, so a refused effect leaves the current vibration running.
    if (cancel) Cancel();
    _vibrator->Vibrate(VibrationEffect::CreatePredefined(effectId));
    _loggerService.Debug(call + ": Predefined effect called");
}

void AndroidNativeHaptic::Cancel() const {
    if (!HasVibrator()) return;
    _vibrator->Cancel();
    _loggerService.Debug("Cancel (): Called");
}

}  // namespace Borea
