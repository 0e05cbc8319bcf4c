/*
 * Answers each closed overlay: one that implements `IAdsPlayOnClose` has an interstitial requested
 * for the placement it names, any other gets a completed task.
 */
#include "commerce/ads/OverlaysAdsService.h"

#include "framework/ads/IAdsPlayOnClose.h"

namespace Borea {

OverlaysAdsService::OverlaysAdsService(IAdsService& ads, IUiService& ui) : _ads(ads) {
    ui.CloseListener().Subscribe(this, &OverlaysAdsService::OnCloseOverlay);
}

Task<> OverlaysAdsService::OnCloseOverlay(const Ref<IOverlayBase>& overlay) {
    const auto screen = overlay.As<IAdsPlayOnClose>();
    return screen ? _ads.InterstitialAsync(*screen->AdsClosePlacement()) : Task<>::Completed();
}

}  // namespace Borea
