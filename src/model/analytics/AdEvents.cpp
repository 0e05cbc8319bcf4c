/*
 * Builds the four advert events, each with a fixed name and the placement's name in snake case as
 * its one argument.
 */
#include "model/analytics/AdEvents.h"

#include "base/Text.h"
#include "model/analytics/IAnalyticsService.h"

namespace Borea {

// The field holds the same text as the argument, so Details has nothing to add.
InterstitialOffer::InterstitialOffer(const IAdPlacement& placement)
    : NamedAnalyticsEvent("qn_Ads_interstitialOffer", AnalyticsArgs{{"placement", AsSnakeCase(placement.Name())}}),
      Placement(AsSnakeCase(placement.Name())) {}

RewardedOffer::RewardedOffer(const IAdPlacement& placement)
    : NamedAnalyticsEvent("qn_Ads_rewardedOffer", AnalyticsArgs{{"placement", AsSnakeCase(placement.Name())}}),
      Placement(AsSnakeCase(placement.Name())) {}

// Unlike the two offers, this keeps no typed field, so the placement can be read only from the
// arguments.
PlacementStart::PlacementStart(const IAdPlacement& placement)
    : NamedAnalyticsEvent("qn_Ads_adsStarted", AnalyticsArgs{{"placement", AsSnakeCase(placement.Name())}}) {}

PlacementEnd::PlacementEnd(const IAdPlacement& placement)
    : NamedAnalyticsEvent("qn_Ads_adsFinished", AnalyticsArgs{{"placement", AsSnakeCase(placement.Name())}}) {}

}  // namespace Borea
