/*
 * Starts the publisher SDK, reports its loading, and passes ads, banner and premium state between
 * it and the game. Startup initializes the SDK, polls it once a frame until it is ready, and only
 * then reads the game configuration. The ad methods turn the SDK's closing callbacks into tasks.
 */
#include "framework/velora/DefaultVeloraService.h"

#include "base/Format.h"
#include "engine/scene/Waits.h"
#include "framework/context/IEnvironmentService.h"
#include "framework/scenes/ILoadingService.h"
#include "framework/utilities/RichEngine.h"
#include "model/logger/ILoggerService.h"
#include "sdk/publisher/PublisherSettings.h"

namespace Tarnis {

DefaultVeloraService::DefaultVeloraService(ILoggerService& logger, Tarnis::ILoadingService& loading,
                                           IEnvironmentService& environment, IPublisherSdk& sdk,
                                           const PublisherSettings& settings)
    : _logger(logger), _loading(loading), _environment(environment), _sdk(sdk), _settings(settings) {}

Task<> DefaultVeloraService::InitializeAsync() {
    // A call during a running start gets that same task. A new start is made only when the last
    // one has finished and the SDK still isn't ready.
    if (_starting.IsCompleted() && !_sdk.IsReady()) _starting = StartAsync();
    return _starting;
}

Task<> DefaultVeloraService::StartAsync() {
    // Local to this coroutine, so progress and stage are passed on only while it starts. The
    // subscriptions come before `InitializeSdk` so that they are in place for the polling.
    SubscriptionGroup reports;
    reports.Add(_progressProperty.Subscribe([this](float progress) { _loading.Report({progress, {}}); }));
    reports.Add(
        _stateProperty.Subscribe([this](SdkStage stage) { _logger.Info(Format("[Velora]: Loading... {0}.", stage)); }));

    InitializeSdk();
    SetReportedProperty("env", NameOf(_environment.Type(), Spelling::Lower));
    co_await PollUntilReadyAsync();
    // Read after the polling, once the SDK reports itself ready; a missing test group is reported
    // as empty text.
    _game = _sdk.GameConfiguration();
    SetReportedProperty("group", _game.AbTestGroup.value_or(""));
}

void DefaultVeloraService::InitializeSdk() {
    try {
        // Every platform other than Apple gets the Android key, an editor included, if its kind
        // isn't Apple.
        _sdk.Initialize({.ApplicationKey = RichEngine::IsApple() ? _settings.AppleKey : _settings.AndroidKey,
                         .AutomaticBanner = false,
                         .AutomaticBannerTimeouts = false,
                         .OnAdDisplayed = [this](Text kind, Text) { _adDisplayedSubject.OnNext(kind); }});
    } catch (const std::exception&) {
        _logger.Error("[Velora]: sdk is failed to initialize");
    }
}

Task<> DefaultVeloraService::PollUntilReadyAsync() {
    co_await NextFrame();
    while (!_sdk.IsReady()) {
        _stateProperty.SetValue(_sdk.Stage());
        _progressProperty.SetValue(_sdk.Progress());
        co_await NextFrame();
    }
}

void DefaultVeloraService::SetReportedProperty(Text name, Text value) {
    SetCrashReportParam(name, value);
    SetCloudUserProperty(name, value);
}

void DefaultVeloraService::Banner(bool isEnabled) {
    _sdk.ShowBanner(isEnabled);
    // Set before the event, so a subscriber that reads the flag finds the new state.
    _bannerEnabled = isEnabled;
    _bannerChangedSubject.OnNext(isEnabled);
}

Task<> DefaultVeloraService::ShowInterstitialAsync(Text placement) {
    const CompletionSource<> closed;
    // When the SDK declines to show the ad, the task is completed here so that the caller doesn't
    // wait for a closing. The caller can't tell the two cases apart.
    if (!_sdk.ShowInterstitial(placement, 0, [closed] { closed.TrySetResult(); })) closed.TrySetResult();
    return closed.Task();
}

Task<bool> DefaultVeloraService::ShowRewardedAsync(Text placement) {
    const CompletionSource<bool> closed;
    const auto close = [closed](bool watched) { closed.TrySetResult(watched); };
    // An ad that could not be shown counts as not watched, so the result is false.
    if (!_sdk.ShowRewarded(placement, close)) close(false);
    return closed.Task();
}

void DefaultVeloraService::SetPremium(bool premium) {
    _sdk.SetPremium(premium);
    _premiumChangedSubject.OnNext(premium);
}

}  // namespace Tarnis
