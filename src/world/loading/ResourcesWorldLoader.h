#pragma once

#include "world/loading/IWorldLoader.h"

namespace Borea {

class IWorldService;

/// Loads content that is among the application's own templates.
class ResourcesWorldLoader final : public IWorldLoader {
public:
    explicit ResourcesWorldLoader(const IWorldService& worlds) : _worlds(worlds) {}

    Task<std::shared_ptr<WorldResource>> LoadAsync(LocalityType locality, ExpeditionLevelVersion version,
                                                   IProgressSink* progress) override;

private:
    const IWorldService& _worlds;
};

}  // namespace Borea
