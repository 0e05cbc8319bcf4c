#pragma once

#include "framework/context/IContext.h"
#include "world/loading/IWorldLoader.h"

namespace Borea {

/// Loads a bundle from the configured address, and keeps it in the bundle cache under the application's version.
class UrlWorldLoader final : public IWorldLoader {
public:
    /// How often each request is made before its failure is raised.
    static constexpr int RetryCount = 3;

    UrlWorldLoader(ILoggerService& logger, const IParamsService& params, const IEnvironmentService& environment)
        : _logger(logger), _params(params), _environment(environment) {}

    Task<std::shared_ptr<WorldResource>> LoadAsync(LocalityType locality, ExpeditionLevelVersion version,
                                                   IProgressSink* progress) override;

private:
    std::string AddressOf(const std::string& resourceId) const;

    ILoggerService& _logger;
    const IParamsService& _params;
    const IEnvironmentService& _environment;
};

}  // namespace Borea
