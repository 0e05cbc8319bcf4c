/*
 * Offers the user's preparation as one bootstrap step: InitializeAsync does the work, Initialized
 * tells whether it has finished, and Level gives the step's place in the bootstrap order. The
 * services come in through the constructor and are held by reference, so they must outlive this
 * object.
 */
#pragma once

#include "framework/context/IContext.h"
#include "framework/injection/IBootstrapService.h"

namespace Tarnis {
class IVeloraService;
}

namespace Tarnis {
class IMultiChannelAudioService;
}  // namespace Tarnis

namespace Borea {

class IVirtualTimeService;
class IWorldService;
struct Properties;

/// Prepares the user at every start, and at the very first one creates and stores the home world.
class DefaultUserBootstrapService final : public IBootstrapService {
public:
    DefaultUserBootstrapService(ILoggerService& logger, ISettingsService& settings, IUserService& user,
                                IVirtualTimeService& time, IAnalyticsService& analytics, IParamsService& params,
                                IWorldService& worlds, IVeloraService& velora, IMultiChannelAudioService& audio)
        : _logger(logger),
          _settings(settings),
          _user(user),
          _time(time),
          _analytics(analytics),
          _params(params),
          _worlds(worlds),
          _velora(velora),
          _audio(audio) {}

    Task<> InitializeAsync() override;
    bool Initialized() const override { return _initialized; }
    int Level() const override { return static_cast<int>(InitializeLevelType::User); }

private:
    void TagReportsWithUser();
    void RestoreAudioSettings();
    /// The user's properties as this session starts.
    Shared<Properties> SessionProperties() const;
    // Takes its argument by value, so that the coroutine keeps its own share of the properties
    // across its awaits.
    Task<> FirstLaunchAsync(Shared<Properties> properties);

    ILoggerService& _logger;
    ISettingsService& _settings;
    IUserService& _user;
    IVirtualTimeService& _time;
    IAnalyticsService& _analytics;
    IParamsService& _params;
    IWorldService& _worlds;
    IVeloraService& _velora;
    IMultiChannelAudioService& _audio;
    // Turns true when a run has passed its last await, and is not reset afterwards, so the work is
    // done once per instance.
    bool _initialized = false;
};

}  // namespace Borea
