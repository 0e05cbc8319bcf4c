/*
 * Takes an advert request from the check of its placement to the return of the devices. Both
 * public calls copy the placement and start a coroutine, which asks Decide for a verdict; only
 * Show goes on to a start event and the SDK. Decide relies on Available, which combines the
 * placement's settings, the session count, the premium state and whether the SDK has an advert.
 * The show methods release the haptics first and take them back through a scope guard. An
 * interstitial then updates the user's properties, while a rewarded advert answers whether it was
 * watched.
 */
#include "commerce/ads/VeloraAdsService.h"

#include "base/Format.h"
#include "base/Sequences.h"
#include "engine/platform/PlatformFacts.h"
#include "framework/audio/IMultiChannelAudioService.h"
#include "framework/haptics/IHapticService.h"
#include "framework/input/IInputService.h"
#include "framework/params/IParamsService.h"
#include "framework/settings/ISettingsService.h"
#include "framework/storage/IBufferedStorageService.h"
#include "framework/velora/IVeloraService.h"
#include "model/analytics/AdEvents.h"
#include "model/logger/ILoggerService.h"
#include "model/params/ParamsWrapper.h"
#include "model/serialize/ISerializeService.h"
#include "model/user/IUserService.h"
#include "model/user/Properties.h"

namespace Borea {

/// The caller's placement lives only through its call, and an advert takes longer.
class VeloraAdsService::PlacementCopy final : public IAdPlacement {
public:
    explicit PlacementCopy(const IAdPlacement& placement) : _name(placement.Name()), _type(placement.Type()) {}

    std::string Name() const override { return _name; }
    PlacementType Type() const override { return _type; }

private:
    std::string _name;
    PlacementType _type;
};

VeloraAdsService::VeloraAdsService(IVeloraService& velora, IParamsService& params, ILoggerService& logger,
                                   ISerializeService& serialize, IInputService& input, IHapticService& haptic,
                                   IAnalyticsService& analytics, ISettingsService& settings, IUserService& users,
                                   IMultiChannelAudioService& audio, IBufferedStorageService& save)
    : _velora(velora),
      _params(params),
      _logger(logger),
      _serialize(serialize),
      _input(input),
      _haptic(haptic),
      _analytics(analytics),
      _settings(settings),
      _users(users),
      _audio(audio),
      _save(save) {}

bool VeloraAdsService::BannerEnabled() const {
    return _velora.BannerEnabled();
}

void VeloraAdsService::Banner(bool isEnabled) {
    _logger.Debug(Format("[Ads]: Banner({0})", isEnabled));
    _velora.Banner(isEnabled);
}

// Works out every condition before combining them, so the log shows each one even when the first
// already fails.
bool VeloraAdsService::Available(const IAdPlacement& placement) const {
    _logger.Verbose("[Ads]: RequestPlacement(" + placement.Name() + ")");
    const Shared<Placement> settings = SettingsOf(placement.Name());
    const std::int64_t sessionIndex = Runtime::Current().Instance<PlatformFacts>().SessionCount;
    const bool isAvailable = HasAdvertFor(placement);
    // Premium holds back interstitials alone; banners and rewarded adverts stay allowed.
    const bool isAllowed = placement.Type() != PlacementType::Interstitial || !_velora.PremiumEnabled();
    // Zero means no session limit. With 3, a session count of 2 fails, while 3 and above pass.
    const bool isSessionPass = settings->StartsAfterSession == 0 || sessionIndex >= settings->StartsAfterSession;
    const AnyValue::Dictionary requirements{{"sessionIndex", sessionIndex},
                                            {"isEnabled", settings->Enabled},
                                            {"isAvailable", isAvailable},
                                            {"isSessionPass", isSessionPass},
                                            {"isAllowed", isAllowed}};
    _logger.Verbose(
        Format("[Ads/Requirements]: {0} -> {1}", placement.Name(), _serialize.AsStringUnsafe(requirements)));
    return isAvailable && settings->Enabled && isSessionPass && isAllowed;
}

Shared<Placement> VeloraAdsService::SettingsOf(const std::string& name) const {
    const Shared<AdsWrapper> ads = _params.Current<ParamsWrapper>()->Ads;
    // The configuration may have no adverts section, which counts the same as a name that is not
    // listed. The result is therefore never null, and Available reads it without a check.
    if (const auto listed = ads ? FirstOrDefault(ads->Placements, Where(&Placement::Name, name)) : nullptr)
        return listed;
    _logger.Warning("[Ads]: Can't find settings for placement " + name + ". Fallback to defaults...");
    return Share(Placement{.Name = name, .Enabled = true});
}

bool VeloraAdsService::HasAdvertFor(const IAdPlacement& placement) const {
    switch (placement.Type()) {
        // The SDK is not asked about banners, so for them only the settings and the session
        // decide.
        case PlacementType::Banner: return true;
        case PlacementType::Interstitial: return _velora.InterstitialAvailable(placement.Name());
        case PlacementType::Rewarded: return _velora.RewardedAvailable(placement.Name());
    }
    // Reached only by a value outside the three kinds; a new kind needs its own case above.
    throw OutOfRangeError("placement");
}

Task<> VeloraAdsService::InterstitialAsync(const IAdPlacement& placement) {
    // This is a plain function, not a coroutine, so the copy is made while the caller's reference
    // still holds. The coroutine then keeps the copy in its own frame across every suspension.
    return PlayInterstitialAsync(PlacementCopy{placement});
}

Task<bool> VeloraAdsService::RewardedAsync(const IAdPlacement& placement) {
    return PlayRewardedAsync(PlacementCopy{placement});
}

Task<> VeloraAdsService::PlayInterstitialAsync(PlacementCopy placement) {
    const auto before = _users.Latest()->Properties<Properties>();
    // Waive and Refuse end alike here: no events, no count and no user update.
    if (Decide(placement, before->DevelopSettings->SkipInterstitials) != Verdict::Show) co_return;
    _analytics.Event(PlacementStart{placement});
    // If the advert throws, neither the end event nor the user update below takes place.
    co_await ShowInterstitialAsync(placement.Name());
    _analytics.Event(PlacementEnd{placement});

    // On the latest properties, which may have changed while the advert played.
    Properties::Builder next{*_users.Latest()->Properties<Properties>()};
    next.LastAfterDelaySeconds = before->ActiveTimeSeconds;
    next.InterstitialsCounter = before->InterstitialsCounter + 1;
    co_await _users.UpdateAsync(next.Build());
}

Task<bool> VeloraAdsService::PlayRewardedAsync(PlacementCopy placement) {
    const bool isSkipped = _users.Latest()->Properties<Properties>()->DevelopSettings->SkipRewardedVideos;
    const Verdict verdict = Decide(placement, isSkipped);
    // Without a showing the verdict is the answer: Waive gives true, so the caller grants the
    // reward, and Refuse gives false.
    if (verdict != Verdict::Show) co_return verdict == Verdict::Waive;
    _analytics.Event(PlacementStart{placement});
    const bool watched = co_await ShowRewardedAsync(placement.Name());
    // An advert left early has a start event but no end event.
    if (watched) _analytics.Event(PlacementEnd{placement});
    co_return watched;
}

VeloraAdsService::Verdict VeloraAdsService::Decide(const IAdPlacement& placement, bool isSkipped) const {
    // Comes before the availability check, so a skipped advert is waived even when the SDK has
    // none to show.
    if (isSkipped) {
        LogInColor("green", placement);
        return Verdict::Waive;
    }
    if (!Available(placement)) {
        LogInColor("grey", placement);
        return Verdict::Refuse;
    }
    // The forced outcomes apply only to a placement that passed Available; one that fails it is
    // refused whatever this setting says.
    if (_settings.Ads() == AdsType::Success) return Verdict::Waive;
    // Both callers are coroutines, so this reaches whoever awaits the advert, not the code that
    // merely started it.
    if (_settings.Ads() == AdsType::Failure) throw InvalidOperationError("forced failure");
    LogInColor("green", placement);
    return Verdict::Show;
}

Task<> VeloraAdsService::ShowInterstitialAsync(std::string name) {
    // Declared before anything is released, so the devices come back on each way out, including an
    // exception from the save or from the SDK. It holds this service by pointer, which must
    // therefore outlive the task.
    const Finally restore([this] {
        _input.Enabled(true);
        TakeBackDevices();
    });
    _haptic.Release();
    // Input stays off until the guard runs. The rewarded path leaves input alone.
    _input.Enabled(false);
    PersistIfWanted();
    co_await _velora.ShowInterstitialAsync(name);
}

Task<bool> VeloraAdsService::ShowRewardedAsync(std::string name) {
    const Finally restore([this] { TakeBackDevices(); });
    _haptic.Release();
    PersistIfWanted();
    co_return co_await _velora.ShowRewardedAsync(name);
}

// A phone may end the game while an advert has the screen.
void VeloraAdsService::PersistIfWanted() {
    // Runs before the SDK call in both show methods, since afterwards may be too late. It reads
    // the default values without a null check, so they must be loaded by then.
    if (_params.Current<ParamsWrapper>()->Values->Default->PersistBeforeAdsEnabled) _save.Persist();
}

void VeloraAdsService::TakeBackDevices() {
    // Undoes the Release made by both show methods. The audio listener is restored as well, though
    // nothing in this class gives it up.
    _haptic.Acquire();
    _audio.RestoreAudioListener();
}

void VeloraAdsService::LogInColor(std::string_view color, const IAdPlacement& placement) const {
    _logger.Debug(Format("[Ads]: <b><color={0}>{1}</color></b>", color, placement.Name()));
}

}  // namespace Borea
