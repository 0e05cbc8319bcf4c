/*
 * Decides at each activity tick, user update and banner lock change whether to play an
 * interstitial and whether the banner should be on. The passes go through `OnIntervalLoop`, which
 * handles the interstitial first and the banner once that advert has ended. Both decisions compare
 * the user's active seconds with the current parameters. `_isInterstitialOpen` keeps a pass that
 * comes during an advert from starting another.
 */
#include "commerce/ads/AdsAfterDelayService.h"

#include "base/Format.h"
#include "framework/ads/IAdsService.h"
#include "framework/ads/Placements.h"
#include "framework/params/IParamsService.h"
#include "model/analytics/AdEvents.h"
#include "model/logger/ILoggerService.h"
#include "model/params/ParamsWrapper.h"
#include "model/user/IUserService.h"
#include "model/user/Properties.h"
#include "presentation/story/DialogOverlay.h"
#include "world/time/IActivityTimerService.h"

namespace Borea {
namespace {

/// A longer wait for the next interstitial is not worth a line of the debug text.
constexpr int LongestCountdownSeconds = 1800;

Shared<BaseValuesWrapper> ValuesOf(const IParamsService& params) {
    return params.Current<ParamsWrapper>()->Values->Default;
}

/// The active seconds until the first threshold, and after it until the spacing is met. Zero when both are.
int SecondsToInterstitial(const Properties& user, const BaseValuesWrapper& values) {
    // With a first threshold of 300, 250 active seconds leave 50. At 400 active seconds, with the
    // last advert at 350 and a spacing of 120, 50 have passed and 70 remain.
    const int toFirst = values.DelayInterstitialAfterSeconds - user.ActiveTimeSeconds;
    const int sinceLast = user.ActiveTimeSeconds - user.LastAfterDelaySeconds;
    return toFirst > 0 ? toFirst : std::max(values.DelayInterstitialDelaySeconds - sinceLast, 0);
}

}  // namespace

AdsAfterDelayService::AdsAfterDelayService(ILoggerService& logger, IUserService& users, IAdsService& ads,
                                           IAnalyticsService& analytics, IParamsService& params,
                                           IActivityTimerService& activityTimer, IUiService& ui)
    : _logger(logger),
      _users(users),
      _ads(ads),
      _analytics(analytics),
      _params(params),
      _activityTimer(activityTimer),
      _ui(ui) {}

Task<> AdsAfterDelayService::InitializeAsync() {
    // A second call returns at once; subscribing again would run the loop twice for each tick.
    if (std::exchange(_initialized, true)) return {};
    _activityTimer.TickListener().Subscribe(this, &AdsAfterDelayService::OnIntervalLoop);
    _users.UpdateListener().Subscribe(this, &AdsAfterDelayService::OnIntervalLoop);
    return {};
}

// Locks are kept by id. An id locked twice is released by one unlock, while two different ids must
// both be released before the banner may return.
void AdsAfterDelayService::SetBannerLocked(bool locked, const std::string& lockId) {
    if (locked) {
        _bannerLockIds.insert(lockId);
    } else {
        _bannerLockIds.erase(lockId);
    }
    // Runs a pass now instead of leaving the change to the next tick.
    OnIntervalLoop().Forget();
}

Task<> AdsAfterDelayService::OnIntervalLoop() {
    if (!_isInterstitialOpen) co_await TryShowInterstitialAsync();
    TryShowBanner();
}

Task<> AdsAfterDelayService::TryShowInterstitialAsync() {
    _debugTextSubject.OnNext(DebugText());
    if (!IsInterstitialAfterDelayAvailable()) co_return;

    // Set before the await, since ticks may arrive during the advert. `Finally` clears it after a
    // failure too; a flag left set would block all later interstitials.
    _isInterstitialOpen = true;
    const Finally close([this] { _isInterstitialOpen = false; });
    _analytics.Event(InterstitialOffer{InterstitialAfterDelay{}});
    co_await _ads.InterstitialAsync(InterstitialAfterDelay{});
    _interstitialFinishedSubject.OnNext();
}

void AdsAfterDelayService::TryShowBanner() {
    const bool wanted = IsBannerAfterDelayAvailable();
    // Passes are frequent, so the ads service is called only when the state has to change.
    if (wanted == _ads.BannerEnabled()) return;
    if (wanted) {
        _logger.Info(
            Format("[Core]: Enabling banner. Active time is {0}s...", ValuesOf(_params)->DelayBannerAfterSeconds));
    }
    _ads.Banner(wanted);
}

// While a talk is on, the advert waits for the first check after it has ended.
bool AdsAfterDelayService::IsInterstitialAfterDelayAvailable() const {
    return SecondsToInterstitial(*_users.Latest()->Properties<Properties>(), *ValuesOf(_params)) == 0 &&
           !IsTalkOpen(_ui) && _ads.Available(InterstitialAfterDelay{});
}

bool AdsAfterDelayService::IsBannerAfterDelayAvailable() const {
    const auto user = _users.Latest()->Properties<Properties>();
    // The developer setting overrides both the active time and the locks.
    if (user->DevelopSettings->UseBannerCheatSettings) return user->DevelopSettings->BannerEnabled;
    return user->ActiveTimeSeconds >= ValuesOf(_params)->DelayBannerAfterSeconds && _bannerLockIds.empty();
}

std::string AdsAfterDelayService::DebugText() const {
    const auto user = _users.Latest()->Properties<Properties>();
    const int remaining = SecondsToInterstitial(*user, *ValuesOf(_params));
    const std::string time = Format("Time: {0}s", user->ActiveTimeSeconds);
    const bool countsDown = remaining <= LongestCountdownSeconds && !user->DevelopSettings->SkipInterstitials;
    // With 250 active seconds and 50 remaining, the text reads `Time: 250s` and, on a second line,
    // `Int: 50s`.
    return countsDown ? time + Format("\nInt: {0}s", remaining) : time;
}

}  // namespace Borea
