#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/haptics/IHapticService.h"
#include "framework/injection/IBootstrapService.h"
#include "framework/settings/ISettingsService.h"
#include "model/logger/ILoggerService.h"

namespace Borea {

/// The request side of a haptic service: folds a frame's requests into one vibration, and plays one at a time.
class AccumulatingHapticService : public Lifetime, public IHapticService, public IBootstrapService {
public:
    AccumulatingHapticService(ISettingsService& settings, ILoggerService& logger)
        : _settingsService(settings), _loggerService(logger) {}

    Task<> InitializeAsync() final;
    bool Initialized() const final { return _initialized; }
    int Level() const final { return static_cast<int>(InitializeLevelType::Default); }

    /// Has finished when it returns; the vibration follows a frame later.
    Task<> AccumulateAsync(Shared<IHapticClip> clip, Shared<IAccumulateOptions> options, CancellationToken token) final;

    void Vibrate(Shared<IHapticClip> clip) { VibrateAsync(std::move(clip), {}).Forget(); }
    /// While another clip plays, this one is dropped and the task is the other's.
    Task<> VibrateAsync(Shared<IHapticClip> clip, CancellationToken token);

    /// The player's setting.
    bool Enabled() const { return _settingsService.VibrationEnabled(); }
    virtual bool Supported() const = 0;

protected:
    ILoggerService& Logger() const { return _loggerService; }

private:
    /// The requests that followed the first of a frame.
    struct AccumulateLock {
        std::string ClipId;
        std::vector<Shared<IHapticClip>> Buffer;
    };

    virtual void InitializeDevice() = 0;
    /// A failure is logged as a warning.
    virtual Task<> VibrateImpl(Shared<IHapticClip> clip, CancellationToken token) = 0;

    Task<> FoldNextFrameAsync(Shared<IHapticClip> first, Shared<IAccumulateOptions> options, CancellationToken token);
    Task<> VibrateSafelyAsync(Shared<IHapticClip> clip, CancellationToken token);

    ISettingsService& _settingsService;
    ILoggerService& _loggerService;
    Task<> _currentVibration;
    std::optional<AccumulateLock> _currentAccumulateLock;
    bool _initialized = false;
};

}  // namespace Borea
