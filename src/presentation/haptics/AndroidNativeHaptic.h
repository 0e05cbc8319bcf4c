#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/Service.h"
#include "engine/haptics/SystemVibrator.h"
#include "framework/Framework.h"
#include "model/logger/ILoggerService.h"

namespace Borea {

/// The ids of the system's predefined effects; all 0 on a system that has none.
struct EffectType {
    int EffectClick = 0;
    int EffectDoubleClick = 0;
    int EffectHeavyClick = 0;
    int EffectTick = 0;
};

/// The bridge to the phone's vibrator: plays what its API level allows, and logs how each call ended.
class AndroidNativeHaptic {
public:
    using Amplitudes = std::optional<std::vector<int>>;

    explicit AndroidNativeHaptic(ILoggerService& logger) : _loggerService(logger) {}

    /// Does nothing on another platform.
    void Initialize();

    /// An amplitude of 0 is the system's default, and one outside 0 to 255 the strongest.
    void Vibrate(std::int64_t milliseconds, int amplitude, bool cancel) const;
    /// A `repeat` of -1 plays the pattern once.
    void Vibrate(const std::vector<std::int64_t>& pattern, Amplitudes amplitudes, int repeat, bool cancel) const;
    void VibratePredefined(int effectId, bool cancel) const;
    void Cancel() const;

    int ApiLevel() const { return _vibrator ? _vibrator->ApiLevel : 1; }
    int DefaultAmplitude() const;
    EffectType Effects() const;
    bool HasVibrator() const { return _vibrator && _vibrator->HasVibrator; }
    bool HasAmplitudeControl() const;
    bool SupportsVibrationEffect() const { return ApiLevel() > 25; }
    bool SupportsPredefinedEffect() const { return ApiLevel() > 28; }

private:
    /// Logs why not, after the call's description.
    bool CanVibrate(const std::string& call) const;

    ILoggerService& _loggerService;
    /// Unset until initialised.
    Service<SystemVibrator> _vibrator;
};

}  // namespace Borea
