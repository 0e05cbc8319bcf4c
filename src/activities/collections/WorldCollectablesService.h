#pragma once

#include "framework/injection/IBootstrapService.h"
#include "model/collectables/WorldCollectables.h"
#include "world/IWorldCollectablesService.h"

namespace Tarnis {
class ILoggerService;
class ISerializeService;
}  // namespace Tarnis

namespace Borea {

class ICollectionsService;

/// Reads the database of what each world holds once at start. A file that is missing or cannot be read is logged, and
/// every answer is then empty.
class WorldCollectablesService final : public IWorldCollectablesService, public IBootstrapService {
public:
    static constexpr auto Filename = "worlds-collectables-database.json";
    static constexpr auto Url = "assets://worlds/worlds-collectables-database.json";

    WorldCollectablesService(ICollectionsService& collections, ILoggerService& logger, ISerializeService& serialize)
        : _collections(collections), _logger(logger), _serialize(serialize) {}

    List<CollectableType> FindCollectableTypes(const World& world,
                                               const ExpeditionLevelVersion& version) const override;

    Task<> InitializeAsync() override;
    bool Initialized() const override { return _initialized; }
    int Level() const override { return static_cast<int>(InitializeLevelType::User); }

private:
    ICollectionsService& _collections;
    ILoggerService& _logger;
    ISerializeService& _serialize;
    Shared<WorldCollectablesDataWrapper> _loadedWrapper;
    bool _initialized = false;
};

}  // namespace Borea
