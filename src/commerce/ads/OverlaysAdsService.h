#pragma once

#include "commerce/ads/IOverlaysAdsService.h"
#include "framework/ads/IAdsService.h"
#include "framework/overlays/IUiService.h"

namespace Borea {

/// Watches the overlays close. Whether the advert may play is left to the ads service.
class OverlaysAdsService final : public Lifetime, public IOverlaysAdsService {
public:
    OverlaysAdsService(IAdsService& ads, IUiService& ui);

private:
    Task<> OnCloseOverlay(const Ref<IOverlayBase>& overlay);

    IAdsService& _ads;
};

}  // namespace Borea
