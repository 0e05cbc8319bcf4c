#pragma once

#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/AnyValue.h"
#include "model/Model.h"

namespace Tarnis {

BOREA_ENUM(SdkStage, None, Platform, RemoteConfig, Consent, IDFA, Gdpr, Done);

/// What the game starts the SDK with.
struct SdkConfiguration {
    std::string ApplicationKey;
    bool AutomaticBanner = true;
    bool AutomaticBannerTimeouts = true;
    /// Gets "Banner", "Interstitial" or "Rewarded", and the placement.
    std::function<void(const std::string& kind, const std::string& placement)> OnAdDisplayed;
};

/// What the publisher has decided for this installation.
struct SdkGameConfiguration {
    int SupportedVersion = 0;
    std::optional<std::string> AbTestGroup;
    std::optional<std::string> ProductAnalyticsKey;
    float ProductAnalyticsSamplingRate = 0;
    std::optional<std::string> OverwriteParamsUrl;
};

/// The publisher's mobile SDK: `Instance<IPublisherSdk>()`. Its callbacks come on the main thread.
/// The game reaches it through `IVeloraService`.
class IPublisherSdk {
public:
    virtual ~IPublisherSdk() = default;

    virtual void Initialize(SdkConfiguration configuration) = 0;
    virtual bool IsReady() const = 0;
    virtual SdkStage Stage() const = 0;
    /// From 0 to 1.
    virtual float Progress() const = 0;
    /// Complete once the SDK is ready.
    virtual SdkGameConfiguration GameConfiguration() const = 0;

    virtual void ShowBanner(bool shown) = 0;
    virtual float BannerHeight() const = 0;
    virtual bool InterstitialAvailable(const std::string& placement, int countdown) const = 0;
    virtual bool RewardedAvailable(const std::string& placement) const = 0;
    /// False is a refusal, after which the callback never runs.
    virtual bool ShowInterstitial(const std::string& placement, int countdown, std::function<void()> onClosed) = 0;
    virtual bool ShowRewarded(const std::string& placement, std::function<void(bool watched)> onClosed) = 0;

    /// One of the SDK's many reporting calls, by name, with its arguments in order.
    virtual void Track(std::string_view call, AnyValue::Array arguments) = 0;
    virtual void LogCrashMessage(std::string_view message) = 0;
    virtual void LogCrashException(const std::exception_ptr& failure) = 0;

    virtual bool IsPremium() const = 0;
    virtual void SetPremium(bool premium) = 0;
    virtual std::optional<bool> ConsentApplicable() const = 0;
    virtual bool HasConsent() const = 0;
    virtual void RevokeConsent() = 0;

    /// With the stars that the player has given already, if any. Tells whether it was shown.
    virtual bool ShowRateAppPopup(std::optional<int> rate) = 0;
    virtual bool IsRateAppPopupShown() const = 0;
    virtual std::string PrivacyPolicyLink() const = 0;
    virtual bool OpenSupportPage(const std::string& extra) = 0;
    virtual std::string LocalizedString(const std::string& key, const std::vector<std::string>& values) const = 0;
};

}  // namespace Tarnis
