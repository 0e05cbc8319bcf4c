/*
 * Pushes collectable amounts into the views that can show them: open overlays of the right kind,
 * and views added by hand. The list of views is gathered anew for each refresh or gain, so no
 * overlay is remembered here. RefreshWithInventory reads the amounts from the world store, and
 * runs when such an overlay opens, when a view is added and when the flights of a gain are over.
 */
#include "scene/hud/DefaultCollectablesUiService.h"

#include "base/Sequences.h"
#include "model/world/World.h"

namespace Borea {

DefaultCollectablesUiService::DefaultCollectablesUiService(IUiService& uiService) : _uiService(uiService) {
    _uiService.OpenListener().Subscribe(this, &DefaultCollectablesUiService::OnOverlayOpened);
}

void DefaultCollectablesUiService::Refresh(const CompositeCollectable& collectables) {
    for (const auto& view : LiveViews()) view->CollectablesView().UpdateAmount(collectables);
}

void DefaultCollectablesUiService::AddAdditionalCollectablesView(Ref<ICollectablesViewOverlay> view) {
    _additionalCollectablesViews.push_back(std::move(view));
    RefreshWithInventory();
}

void DefaultCollectablesUiService::RemoveAdditionalCollectablesView(Ref<ICollectablesViewOverlay> view) {
    const auto first = std::ranges::find(_additionalCollectablesViews, view);
    // Takes out one entry at most: a view added twice stays in once, and an unknown one is
    // ignored.
    if (first != _additionalCollectablesViews.end()) _additionalCollectablesViews.erase(first);
}

void DefaultCollectablesUiService::NotEnoughCollectables(List<Collectable> collectables) {
    _notEnoughSubject.OnNext(std::move(collectables));
}

Task<> DefaultCollectablesUiService::AppendAsync(CompositeCollectable collectables) {
    std::vector<Task<>> flights;
    for (const auto& view : LiveViews()) {
        for (const Shared<Collectable>& gain : collectables) {
            if (gain->Amount == 0) continue;
            // One flight for each view and non-zero gain: two views with gains of 5, 0 and 3 make
            // four flights.
            flights.push_back(view->CollectablesView().AppendAsync(gain->Type, gain->Amount, _world));
        }
    }
    co_await WhenAll(std::move(flights));
    // The flights only show the gain; the amounts that remain are set from the store.
    RefreshWithInventory();
}

void DefaultCollectablesUiService::OnOverlayOpened(const Ref<IOverlayBase>& overlay) {
    if (overlay.As<ICollectablesViewOverlay>()) RefreshWithInventory();
}

void DefaultCollectablesUiService::RefreshWithInventory() {
    // Before Initialize there is no store, and the views get an empty collection.
    const Shared<World> world = _world ? _world->State() : nullptr;
    Refresh(world ? CombinedInventory(*world) : CompositeCollectable{});
}

std::vector<Ref<ICollectablesViewOverlay>> DefaultCollectablesUiService::LiveViews() const {
    const auto ofOverlays = Map(_uiService.Overlays(), &Ref<IOverlayBase>::As<ICollectablesViewOverlay>);
    // An overlay of another kind comes out of the cast as an empty ref. The filter drops it, so
    // callers may dereference each view without a test.
    return Filter(Concat(ofOverlays, _additionalCollectablesViews), [](const auto& view) { return bool(view); });
}

}  // namespace Borea
