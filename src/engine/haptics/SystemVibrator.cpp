/*
 * Translates effects given in milliseconds and whole-number amplitudes into steps of seconds and
 * fractions of full strength for the `IVibrator`. One-shot and predefined effects are built
 * through `CreateWaveform` too, so the conversion stands in one place. Without a vibrator, playing
 * and cancelling do nothing.
 */
#include "engine/haptics/SystemVibrator.h"

#include "base/Errors.h"
#include "engine/scene/Application.h"

namespace Engine {

VibrationEffect VibrationEffect::CreateOneShot(std::int64_t milliseconds, int amplitude) {
    return CreateWaveform({milliseconds}, {amplitude}, -1);
}

// Timings of 100, 50 and 200 without amplitudes become 0.1 s at 1, 0.05 s at 0 and 0.2 s at 1.
VibrationEffect VibrationEffect::CreateWaveform(const std::vector<std::int64_t>& timings,
                                                const std::vector<int>& amplitudes, int repeat) {
    // `std::ssize` is signed, so a `repeat` of -1 passes; compared with an unsigned size it would
    // become huge and throw.
    if (repeat >= std::ssize(timings)) throw ArgumentError("a waveform can only repeat from one of its steps");
    VibrationEffect effect;
    for (size_t step = 0; step < timings.size(); ++step) {
        // When amplitudes are given, `at` throws if they are fewer than the timings.
        const int amplitude = !amplitudes.empty() ? amplitudes.at(step) : step % 2 == 0 ? MaxAmplitude : 0;
        effect.Steps.push_back(
            {static_cast<float>(timings[step]) / 1000, static_cast<float>(amplitude) / MaxAmplitude});
    }
    if (repeat >= 0) effect.RepeatFrom = repeat;
    return effect;
}

VibrationEffect VibrationEffect::CreatePredefined(int effectId) {
    switch (effectId) {
        case Tick: return CreateOneShot(15, 70);
        case Click: return CreateOneShot(30, DefaultAmplitude);
        case HeavyClick: return CreateOneShot(45, MaxAmplitude);
        case DoubleClick: return CreateWaveform({30, 70, 30}, {DefaultAmplitude, 0, DefaultAmplitude}, -1);
        default: throw ArgumentError("there is no vibration effect " + std::to_string(effectId));
    }
}

void SystemVibrator::Vibrate(VibrationEffect effect) const {
    if (HasVibrator) App().Instance<IVibrator>().Vibrate(std::move(effect.Steps), effect.RepeatFrom);
}

void SystemVibrator::Cancel() const {
    if (HasVibrator) App().Instance<IVibrator>().Cancel();
}

}  // namespace Engine
