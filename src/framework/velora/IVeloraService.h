#pragma once

#include "framework/Framework.h"
#include "framework/velora/VeloraTracker.h"
#include "sdk/publisher/IPublisherSdk.h"

namespace Tarnis {

/// The game's one gateway to the publisher's SDK. The reporting calls are those of `VeloraTracker`.
class IVeloraService : public VeloraTracker {
public:
    /// The argument of each `Banner` call.
    virtual Observable<bool> BannerChangedListener() const = 0;
    virtual Observable<bool> PremiumChangedListener() const = 0;
    /// "Banner", "Interstitial" or "Rewarded", each time one is displayed.
    virtual Observable<std::string> AdDisplayedListener() const = 0;
    /// The SDK's start-up stage and its progress from 0 to 1, the current value first.
    virtual Observable<SdkStage> StateListener() const = 0;
    virtual Observable<float> ProgressListener() const = 0;

    // Fixed once the SDK is ready, and false, zero or missing before.
    virtual bool SupportedVersion() const = 0;
    virtual std::optional<std::string> AbTestGroup() const = 0;
    virtual std::optional<std::string> ProductAnalyticsKey() const = 0;
    virtual float ProductAnalyticsSamplingRate() const = 0;
    virtual std::optional<std::string> OverwriteParamsUrl() const = 0;

    /// The last value given to `Banner`.
    virtual bool BannerEnabled() const = 0;
    virtual void Banner(bool isEnabled) = 0;
    virtual float GetBannerHeight() const = 0;
    virtual bool InterstitialAvailable(Text placement) const = 0;
    /// Ends when the advert is closed, or at once when the SDK refuses to show it.
    virtual Task<> ShowInterstitialAsync(Text placement) = 0;
    virtual bool RewardedAvailable(Text placement) const = 0;
    /// True when the advert was watched to the end.
    virtual Task<bool> ShowRewardedAsync(Text placement) = 0;

    /// Premium players see no banner and no interstitials.
    virtual bool PremiumEnabled() const = 0;
    virtual void EnablePremium() = 0;
    virtual void DisablePremium() = 0;

    virtual bool ShowRateAppPopup() = 0;
    virtual bool ShowCustomRateAppPopup(int rate) = 0;
    virtual bool IsRateAppPopupShown() const = 0;

    /// Has no effect: the SDK asks for consent itself.
    virtual void GrantGdprConsent() = 0;
    virtual void RevokeGdprConsent() = 0;
    /// None while it has not been determined.
    virtual std::optional<bool> GdprApplicable() const = 0;
    virtual bool GetGdprStatus() const = 0;

    virtual std::string PrivacyPolicyLink() const = 0;
    virtual bool OpenSupportPage(Text extra) = 0;
    /// One of the SDK's own texts, with up to five values filled in.
    virtual std::string GetLocalizedString(Text key, const std::vector<std::string>& values) const = 0;
};

}  // namespace Tarnis
