#pragma once

#include <string>

#include "framework/Framework.h"
#include "model/collectables/Collectable.h"
#include "world/store/IStore.h"

namespace Borea {

struct World;

/// Decides which collection part an opened fossil gives, by weighted picks within each iteration's drop limits.
class ICollectionsService {
public:
    virtual ~ICollectionsService() = default;

    /// Draws the parts and records each drop in the world; the caller pays and adds them.
    virtual List<Collectable> GenerateCollectionsParts(int count, WorldStore store) = 0;
    virtual bool HolesUnlocked(const World& world) const = 0;
    /// The iteration report of the developer menu.
    virtual std::string CollectDebugText(WorldStore store) = 0;
    /// Starts a new iteration at once and recomputes the weights.
    virtual void DebugRefreshIteration(WorldStore store) = 0;
    /// Draws all drops left in the iteration and puts them in the inventories.
    virtual void DebugPerformIteration(WorldStore store, std::string& log) = 0;
};

}  // namespace Borea
