#pragma once

namespace Borea {

/// Plays an interstitial after each screen that is an `IAdsPlayOnClose`. Nothing calls it: it only has to exist.
class IOverlaysAdsService {
public:
    virtual ~IOverlaysAdsService() = default;
};

}  // namespace Borea
