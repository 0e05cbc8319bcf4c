/*
 * Lifts the bottom anchor of an area while a banner shows and puts it back to 0 otherwise, on
 * Start and at each banner or premium change.
 */
#include "ui/widgets/OverlayBannerSafeArea.h"

#include "engine/scene/Fields.h"
#include "engine/ui/RectTransform.h"
#include "framework/velora/IVeloraService.h"

namespace Borea {

void OverlayBannerSafeArea::Describe(Fields& field) {
    field("area", _area);
    field.Inject("_veloraService", _veloraService);
}

void OverlayBannerSafeArea::OnInjectComplete() {
    _veloraService->BannerChangedListener().Subscribe(this, [this] { RefreshView(); });
    _veloraService->PremiumChangedListener().Subscribe(this, [this] { RefreshView(); });
}

void OverlayBannerSafeArea::Start() {
    // Measured before the anchor first moves, so that later refreshes divide by the full height,
    // not by one already reduced.
    _initialHeight = _area->Height();
    RefreshView();
}

void OverlayBannerSafeArea::RefreshView() {
    if (!_initialHeight) return;
    const bool isShown =
        _veloraService->BannerEnabled() && _veloraService->GetBannerHeight() > 0 && !_veloraService->PremiumEnabled();
    RefreshView(isShown, BannerSafeHeight, *_initialHeight);
}

void OverlayBannerSafeArea::RefreshView(bool isBannerEnabled, float bannerHeight, float areaHeight) {
    // For an area 1800 high the anchor is 180 / 1800 = 0.1; a height of 0 gives 0 instead of a
    // division by zero.
    _area->SetAnchorMin({_area->AnchorMin().X, isBannerEnabled && areaHeight > 0 ? bannerHeight / areaHeight : 0});
    _area->SetSizeDelta({});
}

}  // namespace Borea
