#pragma once

#include "framework/Framework.h"
#include "model/ads/IAdPlacement.h"

namespace Tarnis {

/// Shows adverts. A placement need only live through the call, so an implementation copies it before it waits.
class IAdsService {
public:
    virtual ~IAdsService() = default;

    virtual bool BannerEnabled() const = 0;
    /// Whether an advert may be shown for the placement now.
    virtual bool Available(const IAdPlacement& placement) const = 0;
    virtual void Banner(bool isEnabled) = 0;
    /// Ends when the advert is closed.
    virtual Task<> InterstitialAsync(const IAdPlacement& placement) = 0;
    /// True when it was watched to the end.
    virtual Task<bool> RewardedAsync(const IAdPlacement& placement) = 0;
};

}  // namespace Tarnis
