#pragma once

#include "base/Task.h"
#include "world/store/IStore.h"

namespace Borea {

/// Opens the expeditions' map over the screens that are open, for the screens that stand below the expeditions.
class IExpeditionsMap {
public:
    virtual ~IExpeditionsMap() = default;

    /// Ends once the map has rendered.
    virtual Task<> OpenAsync(WorldStore store) = 0;
};

}  // namespace Borea
