#pragma once

#include "model/collectables/CollectableType.h"
#include "model/expeditions/ExpeditionLevel.h"

namespace Borea {

struct World;

/// What can be found in each world content and its variations.
class IWorldCollectablesService {
public:
    virtual ~IWorldCollectablesService() = default;

    /// In the order in which they are to be shown; empty for an unknown world. Fossils only once the dig holes are on.
    virtual List<CollectableType> FindCollectableTypes(const World& world,
                                                       const ExpeditionLevelVersion& version) const = 0;
};

}  // namespace Borea
