/*
 * Puts a single SDK object behind the gateway interface that the rest of the game uses. Questions
 * about adverts, premium, consent and links are put to the SDK at the moment of the call, while
 * the game configuration and the banner switch are read from members. Reporting calls enter
 * through the inherited tracker methods, come back down to the private `Track` and go on to the
 * SDK. Subjects and reactive properties carry changes out to listeners. The configuration getters
 * have nothing to tell until `InitializeAsync` has ended.
 */
#pragma once

#include "base/Subject.h"
#include "framework/injection/IBootstrapService.h"
#include "framework/velora/IVeloraService.h"

namespace Tarnis {
// Forward declarations are enough for the types this class only refers to by reference, which
// keeps their headers out of every includer.
class ILoadingService;
}

namespace Tarnis {

class IEnvironmentService;
class ILoggerService;
struct PublisherSettings;

/// Starts the publisher's SDK with the bootstrap, and turns its callbacks into tasks and streams.
class DefaultVeloraService final : public IVeloraService, public IBootstrapService, public Lifetime {
public:
    DefaultVeloraService(ILoggerService& logger, Tarnis::ILoadingService& loading, IEnvironmentService& environment,
                         IPublisherSdk& sdk, const PublisherSettings& settings);

    /// Ends when the SDK is ready, however long that takes.
    Task<> InitializeAsync() override;
    // Asks the SDK each time instead of keeping a flag, so the answer follows the SDK and not the
    // progress of the `InitializeAsync` task.
    bool Initialized() const override { return _sdk.IsReady(); }
    int Level() const override { return -64; }

    Observable<bool> BannerChangedListener() const override { return _bannerChangedSubject; }
    Observable<bool> PremiumChangedListener() const override { return _premiumChangedSubject; }
    Observable<std::string> AdDisplayedListener() const override { return _adDisplayedSubject; }
    Observable<SdkStage> StateListener() const override { return _stateProperty; }
    Observable<float> ProgressListener() const override { return _progressProperty; }

    // Zero and negative numbers both count as unsupported: 0 gives false, 3 gives true.
    bool SupportedVersion() const override { return _game.SupportedVersion > 0; }
    std::optional<std::string> AbTestGroup() const override { return _game.AbTestGroup; }
    std::optional<std::string> ProductAnalyticsKey() const override { return _game.ProductAnalyticsKey; }
    float ProductAnalyticsSamplingRate() const override { return _game.ProductAnalyticsSamplingRate; }
    std::optional<std::string> OverwriteParamsUrl() const override { return _game.OverwriteParamsUrl; }

    bool BannerEnabled() const override { return _bannerEnabled; }
    void Banner(bool isEnabled) override;
    float GetBannerHeight() const override { return _sdk.BannerHeight(); }
    bool InterstitialAvailable(Text placement) const override { return _sdk.InterstitialAvailable(placement, 0); }
    Task<> ShowInterstitialAsync(Text placement) override;
    bool RewardedAvailable(Text placement) const override { return _sdk.RewardedAvailable(placement); }
    Task<bool> ShowRewardedAsync(Text placement) override;

    bool PremiumEnabled() const override { return _sdk.IsPremium(); }
    // Both switches go through `SetPremium`, so a change in how premium is set belongs there and
    // not in either of them.
    void EnablePremium() override { SetPremium(true); }
    void DisablePremium() override { SetPremium(false); }

    // Passes no rating, where `ShowCustomRateAppPopup` passes the caller's number; both end in the
    // same SDK call.
    bool ShowRateAppPopup() override { return _sdk.ShowRateAppPopup(std::nullopt); }
    bool ShowCustomRateAppPopup(int rate) override { return _sdk.ShowRateAppPopup(rate); }
    bool IsRateAppPopupShown() const override { return _sdk.IsRateAppPopupShown(); }

    void GrantGdprConsent() override {}
    void RevokeGdprConsent() override { _sdk.RevokeConsent(); }
    std::optional<bool> GdprApplicable() const override { return _sdk.ConsentApplicable(); }
    bool GetGdprStatus() const override { return _sdk.HasConsent(); }

    std::string PrivacyPolicyLink() const override { return _sdk.PrivacyPolicyLink(); }
    bool OpenSupportPage(Text extra) override { return _sdk.OpenSupportPage(extra); }
    std::string GetLocalizedString(Text key, const std::vector<std::string>& values) const override {
        return _sdk.LocalizedString(key, values);
    }

private:
    // The end of the path for every inherited reporting call. It is private here, yet the base
    // class still reaches it through virtual dispatch. The array is moved on, so it must not be
    // read after the call.
    void Track(std::string_view call, AnyValue::Array arguments) override { _sdk.Track(call, std::move(arguments)); }

    Task<> StartAsync();
    void InitializeSdk();
    Task<> PollUntilReadyAsync();
    void SetReportedProperty(Text name, Text value);
    void SetPremium(bool premium);

    // These five are references, not owned: each object, the settings included, has to outlive the
    // service.
    ILoggerService& _logger;
    Tarnis::ILoadingService& _loading;
    IEnvironmentService& _environment;
    IPublisherSdk& _sdk;
    const PublisherSettings& _settings;

    Subject<bool> _bannerChangedSubject;
    Subject<bool> _premiumChangedSubject;
    Subject<std::string> _adDisplayedSubject;
    ReactiveProperty<SdkStage> _stateProperty;
    ReactiveProperty<float> _progressProperty;
    Task<> _starting;
    // The five configuration getters read this one object, so replacing it changes all their
    // answers together.
    SdkGameConfiguration _game;
    // `BannerEnabled` reports this wish of the game without asking the SDK, so it can be true
    // while no banner is on screen.
    bool _bannerEnabled = false;
};

}  // namespace Tarnis
