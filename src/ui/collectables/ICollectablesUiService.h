#pragma once

#include "ui/collectables/ICollectablesView.h"

namespace Borea {

/// Keeps every collectables view on screen in step: those of the open overlays, then those that HUDs have added.
class ICollectablesUiService {
public:
    virtual ~ICollectablesUiService() = default;

    /// What `NotEnoughCollectables` is given.
    virtual Observable<List<Collectable>> NotEnoughListener() const = 0;

    /// Called by the HUD of each scene, with its store.
    virtual void Initialize(WorldStore world) = 0;

    virtual void Refresh(const CompositeCollectable& collectables) = 0;

    /// Every view then shows the current inventory.
    virtual void AddAdditionalCollectablesView(Ref<ICollectablesViewOverlay> view) = 0;
    virtual void RemoveAdditionalCollectablesView(Ref<ICollectablesViewOverlay> view) = 0;

    virtual void NotEnoughCollectables(List<Collectable> collectables) = 0;

    /// Flies the amounts into every view, and then shows the current inventory. It does not change the world.
    virtual Task<> AppendAsync(CompositeCollectable collectables) = 0;
};

}  // namespace Borea
