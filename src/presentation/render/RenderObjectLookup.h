#pragma once

#include <functional>

#include "model/buildings/BuildingType.h"
#include "presentation/render/RenderServiceContext.h"
#include "world/store/IStore.h"

namespace Borea {

struct ParamsWrapper;

/// One search for world objects by a loose name. It has to outlive the task it returns.
class RenderObjectLookup {
public:
    /// The store may be absent.
    RenderObjectLookup(Shared<RenderServiceContext> context, WorldStore store, Shared<ParamsWrapper> params,
                       std::function<void()> onSignSought);

    Task<RenderObjects> FindAsync(std::string id, ObjectType type, int count) const;

private:
    /// A list, even an empty one, ends the search.
    using Answer = std::optional<RenderObjects>;

    Task<Answer> FindByKindAsync(std::string id, ObjectType type, int count) const;
    Task<Answer> FindHurdlesAsync(std::string id, int count) const;
    Task<Answer> FindSettlersAsync(std::string id, int count) const;
    Answer FindEnemies(EnemyType type, int count) const;
    Answer FindPickups(CollectableType type, int count) const;
    Answer FindFossilHoles(int count) const;
    Answer FindHoles(const std::string& type, int count) const;
    Answer FindTriggers(const std::string& id) const;
    RenderObjects FindBlockers(const std::string& type, int count) const;
    RenderObjects FindById(const std::string& id, ObjectType type, int count) const;

    /// Puts the building in the place of each hurdle that stands in one that the character is not in.
    RenderObjects AsSeenByCharacter(const RenderObjects& hurdles) const;
    /// Where the city sells the basic raw materials.
    Task<Answer> FindShopAsync(std::string id, int count) const;
    /// The way out of the city, for what is not in it.
    Task<RenderObjects> FindWayOutAsync(std::string id, int count) const;
    /// None when the world has no such building or it is locked.
    Task<Answer> FallBackOnAsync(BuildingType type, std::string id, int count) const;

    LocalityType Locality() const;

    Shared<RenderServiceContext> _context;
    WorldStore _store;
    Shared<ParamsWrapper> _params;
    std::function<void()> _onSignSought;
};

}  // namespace Borea
