/*
 * Each request becomes a list of timed steps that goes through `Play`. That starts a timer as long
 * as the steps together, and moves the motor only while it is held. The timer calls `Stop` at the
 * end, with or without a motor.
 */
#include "engine/haptics/HapticPlayer.h"

#include <nlohmann/json.hpp>

#include "base/Sequences.h"
#include "engine/haptics/SystemVibrator.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Waits.h"

namespace Engine {
namespace {

constexpr float DullestTapSeconds = 0.045f;
constexpr float SharpestTapSeconds = 0.015f;

}  // namespace

void HapticPlayer::Release() {
    // Comes first, since `Stop` cancels the motor only while it is still held.
    Stop();
    _holdsMotor = false;
}

// A frequency of 0.5 gives a tap of 0.03 seconds.
void HapticPlayer::PlayEmphasis(float amplitude, float frequency) {
    PlayConstant(amplitude, frequency, Lerp(DullestTapSeconds, SharpestTapSeconds, frequency));
}

void HapticPlayer::PlayConstant(float amplitude, float /*frequency*/, float seconds) {
    Play({{seconds, amplitude}});
}

void HapticPlayer::PlayPreset(int preset) {
    Play(VibrationEffect::CreatePredefined(preset).Steps);
}

void HapticPlayer::PlayClip(std::string_view json) {
    const Json clip = ParseJson(json);
    Play(Map(FieldValue(clip).As<std::vector<Vector2>>(), [](Vector2 step) { return VibrationStep{step.X, step.Y}; }));
}

void HapticPlayer::Stop() {
    if (!_playback.IsActive()) return;
    _playback.Dispose();
    if (_holdsMotor) App().Instance<IVibrator>().Cancel();
    _playbackStopped.OnNext();
}

// A playback cut off by the next one is replaced without announcing its end.
void HapticPlayer::Play(std::vector<VibrationStep> steps) {
    _playback.Dispose();
    _playback = Timer(Sum(steps, &VibrationStep::Seconds), TimeBase::Real).Subscribe(this, &HapticPlayer::Stop);
    if (_holdsMotor) App().Instance<IVibrator>().Vibrate(std::move(steps));
}

}  // namespace Engine
