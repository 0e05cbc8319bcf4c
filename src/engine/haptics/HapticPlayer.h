#pragma once

#include <string_view>
#include <vector>

#include "base/Lifetime.h"
#include "base/Subject.h"
#include "engine/platform/IVibrator.h"

namespace Engine {

/// What the device can do beyond switching its motor on and off.
struct HapticCapabilities {
    bool MeetsAdvancedRequirements = true;
    bool AmplitudeControl = true;
    bool FrequencyControl = false;
    bool AmplitudeModulation = true;
    bool FrequencyModulation = false;
    bool Emphasis = true;
    bool Loop = true;
};

/// Plays shaped vibrations on the `IVibrator` and tells when they end: `Instance<HapticPlayer>()`.
/// Amplitudes and frequencies run from 0 to 1.
class HapticPlayer : public Base::Lifetime {
public:
    const HapticCapabilities& Capabilities() const { return _capabilities; }

    /// Until this, and after `Release`, playing moves no motor but takes its time all the same.
    void Initialize() { _holdsMotor = true; }
    void Release();

    /// One tap: the higher the frequency, the shorter.
    void PlayEmphasis(float amplitude, float frequency);
    /// A motor that has one speed ignores the frequency.
    void PlayConstant(float amplitude, float frequency, float seconds);
    /// One of the predefined effects of `VibrationEffect`.
    void PlayPreset(int preset);
    /// A clip is the JSON `[[seconds, amplitude], ...]`.
    void PlayClip(std::string_view json);
    void Stop();

    Base::Observable<> PlaybackStopped() const { return _playbackStopped; }

private:
    void Play(std::vector<VibrationStep> steps);

    HapticCapabilities _capabilities;
    bool _holdsMotor = false;
    Base::Subscription _playback;
    Base::Subject<> _playbackStopped;
};

}  // namespace Engine
