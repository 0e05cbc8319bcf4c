/*
 * Declares the local SDK. Initialize sets the stage moving, and IsReady, true at Done alone, opens
 * the way to adverts and the game configuration. Premium, consent and the rating flag are not
 * fields: they are read from the preferences at each question, so they do not depend on the life
 * of this object.
 */
#pragma once

#include "base/Lifetime.h"
#include "sdk/publisher/IPublisherSdk.h"
#include "sdk/publisher/SdkLog.h"
#include "sdk/publisher/SimulatedAdverts.h"

namespace Tarnis {

/// Stands in for the publisher's SDK without anything leaving the machine: adverts are simulated, reports go to
/// `publisher/events.log` in the data folder, and consent and the premium flag are preferences.
class LocalPublisherSdk final : public IPublisherSdk, public Lifetime {
public:
    /// `paramsUrl`, unless empty, is handed out as the publisher's override of the configuration's address.
    LocalPublisherSdk(std::string siteUrl, std::string paramsUrl);

    // Returns before the SDK is ready, as the stages follow in later Network phases. Throws
    // ArgumentError on an empty application key.
    void Initialize(SdkConfiguration configuration) override;
    bool IsReady() const override { return _stage == SdkStage::Done; }
    SdkStage Stage() const override { return _stage; }
    float Progress() const override;
    SdkGameConfiguration GameConfiguration() const override;

    void ShowBanner(bool shown) override;
    float BannerHeight() const override { return SimulatedAdverts::BannerHeight; }
    // The countdown has no effect here.
    bool InterstitialAvailable(const std::string& placement, int countdown) const override;
    bool RewardedAvailable(const std::string& placement) const override;
    // `onClosed` must hold a function, as it is called without a test.
    bool ShowInterstitial(const std::string& placement, int countdown, std::function<void()> onClosed) override;
    bool ShowRewarded(const std::string& placement, std::function<void(bool watched)> onClosed) override;

    void Track(std::string_view call, AnyValue::Array arguments) override;
    void LogCrashMessage(std::string_view message) override;
    void LogCrashException(const std::exception_ptr& failure) override;

    bool IsPremium() const override;
    void SetPremium(bool premium) override;
    std::optional<bool> ConsentApplicable() const override;
    bool HasConsent() const override;
    void RevokeConsent() override;

    bool ShowRateAppPopup(std::optional<int> rate) override;
    bool IsRateAppPopupShown() const override;
    std::string PrivacyPolicyLink() const override { return _siteUrl + "/privacy-policy"; }
    bool OpenSupportPage(const std::string& extra) override;
    std::string LocalizedString(const std::string& key, const std::vector<std::string>& values) const override;

private:
    void AdvanceStage();
    void RefreshBanner();
    void AnnounceAdvert(const std::string& kind, const std::string& placement);

    std::string _siteUrl;
    std::string _paramsUrl;
    SdkConfiguration _configuration;
    // Moves only forward, one step at a time, in AdvanceStage.
    SdkStage _stage = SdkStage::None;
    // Active from Initialize until Done, which is how a second Initialize notices a start under
    // way.
    Subscription _starting;
    // The wish, not what is on screen: it stays true while premium or an unfinished start keeps
    // the banner away.
    bool _isBannerWanted = false;
    SdkLog _log;
    SimulatedAdverts _adverts;
};

}  // namespace Tarnis
