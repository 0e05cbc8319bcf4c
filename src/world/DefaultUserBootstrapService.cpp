/*
 * Prepares the user for a session: tags the reports, restores the volumes, builds the session's
 * properties and stores them. An empty DefaultWorldId marks a first launch, which also creates and
 * persists the home world. The latest user and the current params are read on the way, so both
 * must be loaded before this runs. The initialized flag is set last, so a run that throws leaves
 * it false.
 */
#include "world/DefaultUserBootstrapService.h"

#include "framework/audio/IMultiChannelAudioService.h"
#include "framework/params/IParamsService.h"
#include "framework/settings/ISettingsService.h"
#include "framework/velora/IVeloraService.h"
#include "model/analytics/ProgressEvents.h"
#include "model/common/RecordChanges.h"
#include "model/logger/ILoggerService.h"
#include "model/params/ParamsWrapper.h"
#include "model/user/IUserService.h"
#include "model/user/PastStamps.h"
#include "model/user/Properties.h"
#include "model/world/World.h"
#include "world/IWorldService.h"
#include "world/time/IVirtualTimeService.h"

namespace Borea {
namespace {

// Takes the speeds and the speed booster's factor from the params, so they follow the
// configuration and not what the user had stored.
Shared<DevelopSettings> ConfiguredSettings(const CharacterWrapper& character) {
    const auto speed = [&](MovementType type) { return PlayerExtensions::Value(character.Speeds, type); };
    return Share(DevelopSettings{
        .AutoFocusOnQuests = true,
        .WalkSpeed = speed(MovementType::Walk),
        .RunSpeed = speed(MovementType::Run),
        .FreezingSpeed = speed(MovementType::Freezing),
        .ShootingSpeed = speed(MovementType::Shooting),
        .VaradaSpeed = speed(MovementType::Varada),
        .BoatSpeed = speed(MovementType::Boat),
        .BoosterSpeedFactor = PlayerExtensions::Factor(character.Boosters, BoosterType::Speed),
    });
}

}  // namespace

Task<> DefaultUserBootstrapService::InitializeAsync() {
    // A repeated call must not stamp a new session start.
    if (_initialized) co_return;
    _logger.Info("[UserBootstrap]: Bootstrapping...");
    TagReportsWithUser();
    RestoreAudioSettings();

    const Shared<Properties> properties = SessionProperties();
    if (properties->DefaultWorldId.empty()) {
        co_await FirstLaunchAsync(properties);
    } else {
        _logger.Info("[UserBootstrap]: User already has initialized world. Complete.");
        // A known user is updated too, since the new session start and the adjusted stamps have to
        // be stored.
        co_await _user.UpdateAsync(properties);
    }
    _initialized = true;
}

void DefaultUserBootstrapService::TagReportsWithUser() {
    const std::string id = _user.Latest()->Id;
    _velora.SetCrashReportParam("userId", id);
    _velora.SetCloudUserProperty("userId", id);
}

void DefaultUserBootstrapService::RestoreAudioSettings() {
    _logger.Info("[UserBootstrap]: Restore audio settings...");
    _audio.SetSoundVolume(_settings.SoundsEnabled());
    _audio.SetMusicVolume(_settings.MusicEnabled());
}

Shared<Properties> DefaultUserBootstrapService::SessionProperties() const {
    Properties::Builder next{*_user.Latest()->Properties<Properties>()};
    // Set before the stamps below, which are judged against it as the present time.
    next.SessionStartedAt = _time.Current();
    const Shared<ParamsWrapper> params = _params.Current<ParamsWrapper>();
    // Without default values in the params the offer's duration counts as 0 hours.
    const float tripleHours =
        params->Values && params->Values->Default ? params->Values->Default->TripleOfferDurationHours : 0;
    next.OffersIndex = PastStamps::Of(next.OffersIndex, next.SessionStartedAt, TimeSpan::FromHours(tripleHours));
    next.Purchases = PastStamps::Of(next.Purchases, next.SessionStartedAt);
    // Stored develop settings survive a launch only if their own flag says so; absent settings
    // count as blank and are filled from the params.
    if (!OrBlank(next.DevelopSettings).SaveCommonsOnBootstrap) {
        next.DevelopSettings = ConfiguredSettings(OrBlank(_params.Current<ParamsWrapper>()->Character));
    }
    return next.Build();
}

Task<> DefaultUserBootstrapService::FirstLaunchAsync(Shared<Properties> properties) {
    const Shared<World> world = co_await _worlds.CreateDefaultAsync();
    // One update stores both the session's properties and the world's id. From then on the user no
    // longer counts as new.
    co_await _user.UpdateAsync(With(properties, &Properties::DefaultWorldId, world->Id));
    co_await _worlds.PersistAsync(world);
    // Sent only after both the user and the world have been written.
    _analytics.Event(BaseFirstLaunch{});
    _settings.SetVibrationEnabled(true);
}

}  // namespace Borea
