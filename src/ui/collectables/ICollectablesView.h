#pragma once

#include "model/collectables/CompositeCollectable.h"
#include "world/store/IStore.h"

namespace Borea {

/// A row of counters into which gains can fly.
class ICollectablesView {
public:
    virtual ~ICollectablesView() = default;

    /// Shows these amounts at once.
    virtual void UpdateAmount(const CompositeCollectable& collectable) = 0;
    /// Ends when every icon has arrived.
    virtual Task<> AppendAsync(CollectableType type, int amount, WorldStore world) = 0;
};

/// A screen or HUD that shows such counters.
class ICollectablesViewOverlay {
public:
    virtual ~ICollectablesViewOverlay() = default;

    virtual ICollectablesView& CollectablesView() const = 0;
};

}  // namespace Borea
