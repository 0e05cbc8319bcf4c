#pragma once

#include "base/Service.h"
#include "engine/scene/Component.h"
#include "framework/context/IContext.h"

namespace Tarnis {

/// How far a component's injection has come.
enum class InjectedType { None, Context, Fields };

enum class InjectType { Context, Fields };

/// Something that takes the context and its own services from the container.
class IContextInjector {
public:
    virtual ~IContextInjector() = default;

    virtual Service<IContext> Context() const = 0;
    virtual InjectedType Injected() const = 0;
    virtual void OnInjectComplete() {}
    virtual void Inject(InjectType type) = 0;
};

/// The base of the game's components. On waking it gets the context and the services that its `Describe` lists with
/// `field.Inject`, and then `OnInjectComplete` runs: that is where a subclass does its waking.
/// Nothing in the root scene may derive from it, since resolving before start-up locks the empty container.
class InjectContextBehaviour : public Component, public IContextInjector, public IContext {
public:
    /// Empty until injected.
    Service<IContext> Context() const final { return _context; }
    InjectedType Injected() const final { return _injected; }

    /// Injects on demand, for a component that is used before it has woken. `OnInjectComplete` does not run.
    void Inject(InjectType type) final;

    /// Whether a failed injection throws instead of only being logged.
    virtual bool Safe() const { return _safe; }
    virtual void SetSafe(bool safe) { _safe = safe; }

    IAdsService& Ads() const final;
    IAnalyticsService& Analytics() const final;
    IAudioService& Audio() const final;
    IEnvironmentService& Environment() const final;
    IHapticService& Haptic() const final;
    IInputService& Input() const final;
    ILocalizationService& Localization() const final;
    ILoggerService& Logger() const final;
    IParamsService& Params() const final;
    IPrivacyService& Privacy() const final;
    IScenesService& Scenes() const final;
    ISerializeService& Serialize() const final;
    ISettingsService& Settings() const final;
    IStorageService& Storage() const final;
    IStoreService& Store() const final;
    IUiService& Ui() const final;
    IUserService& User() const final;

protected:
    void Awake() final;
    /// For members that may be called before the component has woken.
    void EnsureInjected();

private:
    void InjectContext();
    void InjectFields();

    Service<IContext> _context;
    InjectedType _injected = InjectedType::None;
    bool _safe = false;
};

}  // namespace Tarnis
