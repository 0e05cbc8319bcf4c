#pragma once

#include "presentation/render/RenderProviders.h"
#include "world/store/StoreBehaviour.h"

namespace Borea {

/// A world's look-up of the pickups that lie about.
class CollectablesBehaviour final : public StoreBehaviour, public ICollectablesProvider {
public:
    std::optional<RenderObjects> TryFindNearest(CollectableType type, int count) override;
};

}  // namespace Borea
