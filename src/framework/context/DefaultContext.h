/*
 * Gathers seventeen services behind one object, so that code handed the context can reach any of
 * them. The constructor binds a reference to each, and a getter returns that same reference for as
 * long as the context lives. The context creates, replaces and deletes none of them.
 */
#pragma once

#include "framework/context/IContext.h"

namespace Tarnis {

/// The one context of the game, built by the container.
class DefaultContext final : public IContext {
public:
    // Only binds references and calls no service, so nothing is started or read here. A reference
    // member cannot be left unset or bound later, so a further service needs a parameter, an
    // initializer, a member and a getter together.
    DefaultContext(IAdsService& ads, IAnalyticsService& analytics, IAudioService& audio,
                   IEnvironmentService& environment, IHapticService& haptic, IInputService& input,
                   ILocalizationService& localization, ILoggerService& logger, IParamsService& params,
                   IPrivacyService& privacy, IScenesService& scenes, ISerializeService& serialize,
                   ISettingsService& settings, IStorageService& storage, IStoreService& store, IUiService& ui,
                   IUserService& user)
        : _ads(ads),
          _analytics(analytics),
          _audio(audio),
          _environment(environment),
          _haptic(haptic),
          _input(input),
          _localization(localization),
          _logger(logger),
          _params(params),
          _privacy(privacy),
          _scenes(scenes),
          _serialize(serialize),
          _settings(settings),
          _storage(storage),
          _store(store),
          _ui(ui),
          _user(user) {}

    // The getters are const but hand out services that can be changed, since const covers the
    // context and not what its references name. Code with a const context can still call
    // Audio().SetVolume(0.5f), for example.
    IAdsService& Ads() const override { return _ads; }
    IAnalyticsService& Analytics() const override { return _analytics; }
    IAudioService& Audio() const override { return _audio; }
    IEnvironmentService& Environment() const override { return _environment; }
    IHapticService& Haptic() const override { return _haptic; }
    IInputService& Input() const override { return _input; }
    ILocalizationService& Localization() const override { return _localization; }
    ILoggerService& Logger() const override { return _logger; }
    IParamsService& Params() const override { return _params; }
    IPrivacyService& Privacy() const override { return _privacy; }
    IScenesService& Scenes() const override { return _scenes; }
    ISerializeService& Serialize() const override { return _serialize; }
    ISettingsService& Settings() const override { return _settings; }
    IStorageService& Storage() const override { return _storage; }
    IStoreService& Store() const override { return _store; }
    IUiService& Ui() const override { return _ui; }
    IUserService& User() const override { return _user; }

private:
    // The services are not owned, so each must outlive the context. Reference members also mean
    // that one context cannot be assigned to another, though it can be copied, and the copy then
    // shares the same services.
    IAdsService& _ads;
    IAnalyticsService& _analytics;
    IAudioService& _audio;
    IEnvironmentService& _environment;
    IHapticService& _haptic;
    IInputService& _input;
    ILocalizationService& _localization;
    ILoggerService& _logger;
    IParamsService& _params;
    IPrivacyService& _privacy;
    IScenesService& _scenes;
    ISerializeService& _serialize;
    ISettingsService& _settings;
    IStorageService& _storage;
    IStoreService& _store;
    IUiService& _ui;
    IUserService& _user;
};

}  // namespace Tarnis
