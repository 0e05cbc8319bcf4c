#pragma once

#include "framework/context/IContext.h"
#include "world/loading/IWorldLoader.h"

namespace Borea {

/// Loads a bundle that is among the application's assets, without any cache.
class StreamingWorldLoader final : public IWorldLoader {
public:
    explicit StreamingWorldLoader(ILoggerService& logger) : _logger(logger) {}

    Task<std::shared_ptr<WorldResource>> LoadAsync(LocalityType locality, ExpeditionLevelVersion version,
                                                   IProgressSink* progress) override;

private:
    ILoggerService& _logger;
};

}  // namespace Borea
