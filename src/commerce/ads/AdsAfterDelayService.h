/*
 * Declares the service that times interstitials and the banner by the user's active seconds.
 * `InitializeAsync` has to run before ticks and user updates are followed. From then on the passes
 * run by themselves, and other code locks the banner or listens to the two subjects.
 */
#pragma once

#include <set>

#include "base/Subject.h"
#include "framework/ads/IAdsAfterDelayService.h"
#include "framework/injection/IBootstrapService.h"

namespace Tarnis {
class IAdsService;
class IAnalyticsService;
class ILoggerService;
class IParamsService;
class IUiService;
class IUserService;
}  // namespace Tarnis

namespace Borea {

class IActivityTimerService;

/// Checks at every activity tick and user update whether an interstitial is due and the banner wanted.
class AdsAfterDelayService final : public Lifetime, public IAdsAfterDelayService, public IBootstrapService {
public:
    AdsAfterDelayService(ILoggerService& logger, IUserService& users, IAdsService& ads, IAnalyticsService& analytics,
                         IParamsService& params, IActivityTimerService& activityTimer, IUiService& ui);

    Task<> InitializeAsync() override;
    bool Initialized() const override { return _initialized; }
    int Level() const override { return 1000; }

    Observable<std::string> DebugTextRefreshListener() const override { return _debugTextSubject; }
    Observable<> OnInterstitialFinishedListener() const override { return _interstitialFinishedSubject; }
    void SetBannerLocked(bool locked, const std::string& lockId) override;

private:
    Task<> OnIntervalLoop();
    Task<> TryShowInterstitialAsync();
    void TryShowBanner();
    bool IsInterstitialAfterDelayAvailable() const;
    bool IsBannerAfterDelayAvailable() const;
    std::string DebugText() const;

    // The services are held by reference and not owned, so they must outlive this object.
    ILoggerService& _logger;
    IUserService& _users;
    IAdsService& _ads;
    IAnalyticsService& _analytics;
    IParamsService& _params;
    IActivityTimerService& _activityTimer;
    IUiService& _ui;

    Subject<std::string> _debugTextSubject;
    Subject<> _interstitialFinishedSubject;
    // The ids that hold the banner back. It may show only while the set is empty, unless the
    // developer setting decides.
    std::set<std::string> _bannerLockIds;
    // True from just before an interstitial is requested until that request ends, whether it
    // succeeds or fails.
    bool _isInterstitialOpen = false;
    bool _initialized = false;
};

}  // namespace Borea
