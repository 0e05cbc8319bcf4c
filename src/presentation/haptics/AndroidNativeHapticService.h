#pragma once

#include "presentation/haptics/AccumulatingHapticService.h"
#include "presentation/haptics/AndroidNativeHaptic.h"

namespace Borea {

/// Plays clips as the predefined effects of the phone's vibrator.
class AndroidNativeHapticService final : public AccumulatingHapticService {
public:
    AndroidNativeHapticService(ISettingsService& settings, ILoggerService& logger)
        : AccumulatingHapticService(settings, logger), _bridge(logger) {}

    /// The vibrator is never held, so there is nothing to take or give back.
    void Acquire() override {}
    void Release() override {}
    bool Supported() const override { return _bridge.SupportsPredefinedEffect(); }

private:
    void InitializeDevice() override;
    Task<> VibrateImpl(Shared<IHapticClip> clip, CancellationToken token) override;

    AndroidNativeHaptic _bridge;
    Subscription _cancellation;
};

}  // namespace Borea
