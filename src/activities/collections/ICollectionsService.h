#pragma once

#include <string>

#include "model/collectables/Collectable.h"
#include "world/store/IStore.h"

namespace Borea {

struct World;

/// Decides which collection piece each opened Fossil gives, by weighted picks that follow the drop limits of the
/// current iteration.
class ICollectionsService {
public:
    virtual ~ICollectionsService() = default;

    /// Draws `count` pieces of amount 1 and records each drop in the world, in draw order. The caller pays the
    /// Fossils and adds the pieces to the inventories.
    virtual List<Collectable> GenerateCollectionsParts(int count, IStore<World>& store) = 0;

    /// Whether the quest that switches the dig holes and Fossil finds on is done.
    virtual bool HolesUnlocked(const World& world) const = 0;

    /// The iteration report of the developer menu.
    virtual std::string CollectDebugText(IStore<World>& store) const = 0;

    /// Starts a new iteration at once.
    virtual void DebugRefreshIteration(IStore<World>& store) = 0;

    /// Draws every drop left in the iteration and puts the pieces into the inventories.
    virtual void DebugPerformIteration(IStore<World>& store, std::string& log) = 0;
};

}  // namespace Borea
