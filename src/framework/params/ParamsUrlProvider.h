#pragma once

#include "framework/Framework.h"
#include "framework/params/IParamsUrlProvider.h"

namespace Tarnis {
class IEnvironmentService;
class ILaunchService;
class IVeloraService;
struct PublisherSettings;
}  // namespace Tarnis

namespace Borea {

/// The SDK's override, or else the environment's settings server.
class ParamsUrlProvider final : public IParamsUrlProvider {
public:
    ParamsUrlProvider(IEnvironmentService& environment, IVeloraService& velora, ILaunchService& launch,
                      const PublisherSettings& settings)
        : _environment(environment), _velora(velora), _launch(launch), _settings(settings) {}

    /// Throws for the stage environment, which has no server.
    std::string RemoteUrl() const override;
    std::string LocalUrl() const override { return "assets://settings/params-fallback.json"; }
    std::string Group() const override;

private:
    const std::string& Host() const;

    IEnvironmentService& _environment;
    IVeloraService& _velora;
    ILaunchService& _launch;
    const PublisherSettings& _settings;
};

}  // namespace Borea
