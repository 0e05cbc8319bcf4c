/*
 * Answers each advert call at once and without side effects. Nothing is ever available, and an
 * awaited rewarded advert gives false, the same answer as one not watched to the end.
 */
#pragma once

#include "framework/ads/IAdsService.h"

namespace Tarnis {

/// Shows no advert and grants no reward.
class NopAdsService final : public IAdsService {
public:
    bool BannerEnabled() const override { return false; }
    bool Available(const IAdPlacement&) const override { return false; }
    void Banner(bool) override {}
    Task<> InterstitialAsync(const IAdPlacement&) override { return {}; }
    Task<bool> RewardedAsync(const IAdPlacement&) override { return Task<bool>::FromResult(false); }
};

}  // namespace Tarnis
