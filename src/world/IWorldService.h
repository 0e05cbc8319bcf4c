#pragma once

#include <memory>
#include <string>

#include "model/common/Kinds.h"
#include "model/expeditions/ExpeditionLevel.h"
#include "world/loading/WorldResource.h"
#include "world/store/IStore.h"

namespace Engine {
class Scene;
}

namespace Tarnis {
class IProgressSink;
}  // namespace Tarnis

namespace Borea {

/// Creates worlds, keeps the saved ones and turns them into stores. Every task but that of `LoadAsync` has finished
/// when it is returned, which saving relies on.
class IWorldService {
public:
    virtual ~IWorldService() = default;

    /// The content of a locality. Only the levels of an expedition need a version; the sink may be null.
    virtual Task<std::shared_ptr<WorldResource>> LoadAsync(LocalityType locality, ExpeditionLevelVersion version,
                                                           IProgressSink* progress) = 0;

    /// The first world of a new player. It is not stored.
    virtual Task<Shared<World>> CreateDefaultAsync() = 0;
    /// A temporary world with what the player takes along to the level.
    virtual Task<Shared<World>> CreateExpeditionAsync(Shared<World> defaultWorld, Shared<ExpeditionLevel> level) = 0;
    /// The world with the records that the scene's markers describe and that it does not have yet.
    virtual Task<Shared<World>> ApplyMarkersAsync(Ref<Scene> scene, Shared<World> world) = 0;
    /// The home world with what the player brings back.
    virtual Task<Shared<World>> ApplyResultsAsync(Shared<World> defaultWorld, Shared<World> expeditionWorld) = 0;

    /// A new store for the saved world with the id, or without an id for the first. None when there is no such world.
    virtual Task<WorldStore> InflateAsync(std::string id = {}) = 0;
    /// A new store for the world; none for an absent one.
    virtual Task<WorldStore> InflateAsync(Shared<World> world) = 0;
    /// A new store for the saved world with the id, or else the first, that does not become the latest.
    virtual Task<WorldStore> GetStoreAsync(std::string id) = 0;

    /// Replaces the saved world of the same id, or appends this one.
    virtual Task<> PersistAsync(Shared<World> world) = 0;

    /// What the last `InflateAsync` gave, for services without a store of their own. It may be none.
    virtual WorldStore LatestInflateUnsafe() const = 0;
    /// Whether built-in content comes from "Worlds-Stripped" instead of "Worlds".
    virtual bool Stripped() const = 0;
};

}  // namespace Borea
