#pragma once

#include <string>

#include "model/ads/IAdPlacement.h"
#include "model/analytics/NamedAnalyticsEvent.h"

namespace Borea {

/// An interstitial advert is due and about to play.
struct InterstitialOffer final : NamedAnalyticsEvent {
    explicit InterstitialOffer(const IAdPlacement& placement);

    std::string Placement;
};

/// A rewarded advert was offered.
struct RewardedOffer final : NamedAnalyticsEvent {
    explicit RewardedOffer(const IAdPlacement& placement);

    std::string Placement;
};

/// An advert starts.
struct PlacementStart final : NamedAnalyticsEvent {
    explicit PlacementStart(const IAdPlacement& placement);
};

/// An advert was watched to the end.
struct PlacementEnd final : NamedAnalyticsEvent {
    explicit PlacementEnd(const IAdPlacement& placement);
};

}  // namespace Borea
