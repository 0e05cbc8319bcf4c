/*
 * Offers banners, interstitials and rewarded adverts behind one interface and keeps the steps of a
 * showing private. A public request passes to a Play coroutine, which takes a verdict from Decide
 * and, if that is Show, awaits the matching Show method. The class stores nothing but references
 * to other services, so all lasting state lives in those.
 */
#pragma once

#include "framework/ads/IAdsService.h"

namespace Tarnis {
class IAnalyticsService;
class IHapticService;
class IInputService;
class ILoggerService;
class IParamsService;
class ISerializeService;
class ISettingsService;
class IUserService;
class IVeloraService;
class IMultiChannelAudioService;
}  // namespace Tarnis

namespace Borea {

class IBufferedStorageService;
struct Placement;

/// Plays the publisher's adverts where the configuration allows them, and reports and counts them.
class VeloraAdsService final : public IAdsService {
public:
    // The services are borrowed, not owned; each must outlive this object and any advert task
    // still running.
    VeloraAdsService(IVeloraService& velora, IParamsService& params, ILoggerService& logger,
                     ISerializeService& serialize, IInputService& input, IHapticService& haptic,
                     IAnalyticsService& analytics, ISettingsService& settings, IUserService& users,
                     IMultiChannelAudioService& audio, IBufferedStorageService& save);

    bool BannerEnabled() const override;
    bool Available(const IAdPlacement& placement) const override;
    void Banner(bool isEnabled) override;
    // The task carries no result, so a caller cannot tell a shown advert from a waived or refused
    // one.
    Task<> InterstitialAsync(const IAdPlacement& placement) override;
    Task<bool> RewardedAsync(const IAdPlacement& placement) override;

private:
    // Declared here only so that the signatures below can name it; the body stays in the source
    // file.
    class PlacementCopy;

    /// What becomes of a request for an advert. A waived one counts as watched without being shown.
    enum class Verdict { Show, Waive, Refuse };

    Task<> PlayInterstitialAsync(PlacementCopy placement);
    Task<bool> PlayRewardedAsync(PlacementCopy placement);
    Verdict Decide(const IAdPlacement& placement, bool isSkipped) const;

    // Takes the name by value, because a coroutine keeps its own copy of such a parameter while
    // suspended.
    Task<> ShowInterstitialAsync(std::string name);
    Task<bool> ShowRewardedAsync(std::string name);
    void PersistIfWanted();
    void TakeBackDevices();

    Shared<Placement> SettingsOf(const std::string& name) const;
    bool HasAdvertFor(const IAdPlacement& placement) const;
    void LogInColor(std::string_view color, const IAdPlacement& placement) const;

    IVeloraService& _velora;
    IParamsService& _params;
    ILoggerService& _logger;
    ISerializeService& _serialize;
    IInputService& _input;
    IHapticService& _haptic;
    IAnalyticsService& _analytics;
    ISettingsService& _settings;
    IUserService& _users;
    IMultiChannelAudioService& _audio;
    IBufferedStorageService& _save;
};

}  // namespace Borea
