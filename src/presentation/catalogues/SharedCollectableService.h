/*
 * Offers the collectable lookups as a scene component that makes itself the single instance of its
 * type.
 */
#pragma once

#include "framework/injection/SingleInstance.h"
#include "presentation/catalogues/ICollectablesService.h"

namespace Borea {

/// Finds the icons and templates of collectables by their names.
class SharedCollectableService final : public Component,
                                       public ICollectablesService,
                                       public SingleInstance<SharedCollectableService> {
public:
    Sprite FindSprite(CollectableType type) const override;
    Sprite FindShopSprite(CollectableType type, int index) const override;
    Template FindObject(CollectableType type) const override;
    Template FindDropObject(CollectableType type) const override;
    Template FindOfferObject(CollectableType type) const override;
    // A shared default stands in for a type without its own source; the other lookups have no such
    // fallback.
    Template FindSource(CollectableType type) const override;

private:
    // Until this has run, the component is not yet the instance.
    void Awake() override { BecomeInstance(*this); }
};

}  // namespace Borea
