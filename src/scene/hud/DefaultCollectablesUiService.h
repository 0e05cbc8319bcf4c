/*
 * Declares the service that fills collectable views from the world's inventory and passes on word
 * of a shortage. The constructor starts listening for opened overlays, and Initialize hands over
 * the store that later refreshes read.
 */
#pragma once

#include <vector>

#include "base/Subject.h"
#include "framework/overlays/IUiService.h"
#include "ui/collectables/ICollectablesUiService.h"

namespace Borea {

/// Finds the views among the open overlays and the HUDs that have added themselves.
class DefaultCollectablesUiService final : public Lifetime, public ICollectablesUiService {
public:
    explicit DefaultCollectablesUiService(IUiService& uiService);

    Observable<List<Collectable>> NotEnoughListener() const override { return _notEnoughSubject; }
    // Does not refresh by itself: views keep their amounts until the next refresh.
    void Initialize(WorldStore world) override { _world = std::move(world); }
    // Shows the given amounts as they are, without asking the store.
    void Refresh(const CompositeCollectable& collectables) override;
    void AddAdditionalCollectablesView(Ref<ICollectablesViewOverlay> view) override;
    void RemoveAdditionalCollectablesView(Ref<ICollectablesViewOverlay> view) override;
    void NotEnoughCollectables(List<Collectable> collectables) override;
    Task<> AppendAsync(CompositeCollectable collectables) override;

private:
    void OnOverlayOpened(const Ref<IOverlayBase>& overlay);
    void RefreshWithInventory();
    std::vector<Ref<ICollectablesViewOverlay>> LiveViews() const;

    // Held by reference, so it has to outlive its use here.
    IUiService& _uiService;
    WorldStore _world;
    std::vector<Ref<ICollectablesViewOverlay>> _additionalCollectablesViews;
    Subject<List<Collectable>> _notEnoughSubject;
};

}  // namespace Borea
