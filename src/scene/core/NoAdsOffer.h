#pragma once

namespace Borea {

/// Whether the no-ads offer is due at this count of interstitials: from `after` on, every `frequency` counts. A
/// frequency of 0 offers it once, at exactly `after`, and -1 on every count from there.
constexpr bool IsNoAdsOfferDue(int counter, int after, int frequency) {
    const int since = counter - after;
    if (since < 0) return false;
    if (frequency == 0) return since == 0;
    return frequency == -1 || since % frequency == 0;
}

}  // namespace Borea
