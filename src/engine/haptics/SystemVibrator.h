#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/platform/IVibrator.h"

namespace Engine {

/// A pattern for the `SystemVibrator`. Times are milliseconds, amplitudes run from 1 to 255.
struct VibrationEffect {
    static constexpr int DefaultAmplitude = 160;
    static constexpr int MaxAmplitude = 255;
    /// The ids of the predefined effects.
    static constexpr int Click = 1, DoubleClick = 2, HeavyClick = 3, Tick = 4;

    static VibrationEffect CreateOneShot(std::int64_t milliseconds, int amplitude);
    /// Without amplitudes the motor is on and off by turns. A `repeat` below 0 plays it once.
    static VibrationEffect CreateWaveform(const std::vector<std::int64_t>& timings, const std::vector<int>& amplitudes,
                                          int repeat);
    /// Throws an `ArgumentError` for an unknown id.
    static VibrationEffect CreatePredefined(int effectId);

    std::vector<VibrationStep> Steps;
    std::optional<size_t> RepeatFrom;
};

/// The vibrator as a phone's system offers it, over the `IVibrator`: `Instance<SystemVibrator>()`.
/// The defaults describe a good phone; a test sets those of another before the game starts.
struct SystemVibrator {
    /// Effects need 26, and the predefined ones 29.
    int ApiLevel = 33;
    bool HasVibrator = true;
    bool HasAmplitudeControl = true;

    void Vibrate(VibrationEffect effect) const;
    void Cancel() const;
};

}  // namespace Engine
