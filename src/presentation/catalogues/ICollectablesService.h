#pragma once

#include "engine/scene/templates/Template.h"
#include "engine/ui/Sprite.h"
#include "framework/Framework.h"
#include "model/collectables/CollectableType.h"

namespace Borea {

/// The icons and templates of each kind of collectable. A miss gives none.
class ICollectablesService {
public:
    virtual ~ICollectablesService() = default;

    virtual Sprite FindSprite(CollectableType type) const = 0;
    /// The shop's pictures of ever larger amounts, counted from 0. None beyond the kind's last.
    virtual Sprite FindShopSprite(CollectableType type, int index) const = 0;
    /// One piece, as it is carried, stacked and flown.
    virtual Template FindObject(CollectableType type) const = 0;
    /// A piece that falls to the ground.
    virtual Template FindDropObject(CollectableType type) const = 0;
    /// What an offer in the world holds: a small heap of the kind. None for a kind that no offer holds.
    virtual Template FindOfferObject(CollectableType type) const = 0;
    /// A pile to pick up from; the default pile for a kind that has none of its own.
    virtual Template FindSource(CollectableType type) const = 0;
};

}  // namespace Borea
