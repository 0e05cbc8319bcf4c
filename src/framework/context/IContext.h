/*
 * Gathers the application's services behind one interface, with an accessor for each that returns
 * a reference. The services are only forward declared, so code that includes this header alone can
 * pass a reference on but can't call into it. InjectContextBehaviour implements the interface by
 * forwarding to a context that UnsafeContextContainer resolves from the container and caches.
 */
#pragma once

#include "framework/Framework.h"

namespace Tarnis {

class IAdsService;
class IAnalyticsService;
class IAudioService;
class IEnvironmentService;
class IHapticService;
class IInputService;
class ILocalizationService;
class ILoggerService;
class IParamsService;
class IPrivacyService;
class IScenesService;
class ISerializeService;
class ISettingsService;
class IStorageService;
class IStoreService;
class IUiService;
class IUserService;

/// The services that any component may use. Include the header of the one you call.
class IContext {
public:
    virtual ~IContext() = default;

    // A reference can't express a missing service, so an implementation needs something to return
    // whenever an accessor is called.
    virtual IAdsService& Ads() const = 0;
    virtual IAnalyticsService& Analytics() const = 0;
    virtual IAudioService& Audio() const = 0;
    virtual IEnvironmentService& Environment() const = 0;
    virtual IHapticService& Haptic() const = 0;
    virtual IInputService& Input() const = 0;
    virtual ILocalizationService& Localization() const = 0;
    virtual ILoggerService& Logger() const = 0;
    virtual IParamsService& Params() const = 0;
    virtual IPrivacyService& Privacy() const = 0;
    virtual IScenesService& Scenes() const = 0;
    virtual ISerializeService& Serialize() const = 0;
    virtual ISettingsService& Settings() const = 0;
    virtual IStorageService& Storage() const = 0;
    virtual IStoreService& Store() const = 0;
    virtual IUiService& Ui() const = 0;
    virtual IUserService& User() const = 0;
};

}  // namespace Tarnis
