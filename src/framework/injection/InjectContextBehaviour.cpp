/*
 * Injects a component in two steps: first the shared context, then the services that its Describe
 * lists. Waking runs both and then OnInjectComplete, while Inject and EnsureInjected run steps
 * early and leave that hook out. Describe is driven by a FieldInjector, which resolves each
 * requested service from the container and remembers whether one was missing. A failure is logged,
 * and is thrown again only for a component whose Safe() is true. The service accessors forward to
 * the context, so they depend on the first step having succeeded.
 */
#include "framework/injection/InjectContextBehaviour.h"

#include <chrono>

#include "base/Format.h"
#include "engine/scene/Fields.h"
#include "framework/injection/UnsafeContextContainer.h"
#include "model/logger/ILoggerService.h"

namespace Tarnis {
namespace {

/// Logs that something could not be injected. Call it while handling the failure, which a safe component gets again.
void ReportFailure(const InjectContextBehaviour& component, std::string_view what, std::string_view consequence) {
    // Looked up through the runtime and not through the component's own Logger(), which needs the
    // context that may be the very thing that failed. Without a logger the failure goes unlogged
    // but can still be thrown.
    if (auto* logger = Runtime::Current().Find<ILoggerService>()) {
        logger->Warning(
            Format("[Inject/{0}]: Can't inject {1}. You are possibly running out of IComponentRoot scope. {2}",
                   ClassName(typeid(component)), what, consequence));
    }
    // A bare throw passes on the exception being handled. Outside a catch block it would end the
    // program through std::terminate.
    if (component.Safe()) throw;
}

/// Fills the services that a component lists, going on past those that are missing.
class FieldInjector final : public Fields {
public:
    explicit FieldInjector(const InjectContextBehaviour& component) : _component(component) {}

    bool HasFields() const { return _hasFields; }
    bool HasFailed() const { return _hasFailed; }

private:
    void* Resolve(std::string_view name, TypeId type, std::string_view typeName) override {
        // Set before resolving, so that a field whose service is missing still counts as a field.
        _hasFields = true;
        try {
            return UnsafeContextContainer::Instance().Container().Resolve(type, typeName);
        } catch (const ActivationError&) {
            _hasFailed = true;
            // For a safe component this call throws, which also ends Describe and leaves the
            // fields after this one unresolved. Otherwise the null goes into the field and
            // Describe carries on.
            ReportFailure(_component, Format("{0} {1}", typeName, name), "Field will be null.");
            return nullptr;
        }
    }

    // A plain reference is enough, because the injector lives on the stack of the component's own
    // InjectFields.
    const InjectContextBehaviour& _component;
    bool _hasFields = false;
    bool _hasFailed = false;
};

}  // namespace

// Runs just the step asked for: Fields does not fetch the context first.
void InjectContextBehaviour::Inject(InjectType type) {
    switch (type) {
        case InjectType::Context: return InjectContext();
        case InjectType::Fields: return InjectFields();
    }
    // Reached only by a value outside the enum, since both cases return.
    throw NotSupportedError("unknown kind of injection");
}

void InjectContextBehaviour::Awake() {
    // The context comes first because InjectFields logs through it, and the hook comes last so
    // that a subclass finds everything in place.
    InjectContext();
    InjectFields();
    OnInjectComplete();
}

void InjectContextBehaviour::EnsureInjected() {
    // A component that lists no services never reaches Fields, so before it wakes each call
    // repeats both steps.
    if (IsAwake() || _injected == InjectedType::Fields) return;
    InjectContext();
    InjectFields();
}

void InjectContextBehaviour::InjectContext() {
    try {
        _context = UnsafeContextContainer::Instance().UnsafeContextInstance();
        // Also takes a component that was at Fields back to Context, until InjectFields succeeds
        // again.
        _injected = InjectedType::Context;
    } catch (const ActivationError&) {
        ReportFailure(*this, "IContext", "Context property will be null.");
    }
}

void InjectContextBehaviour::InjectFields() {
    const auto started = std::chrono::steady_clock::now();
    FieldInjector injector(*this);
    // The subclass's Describe calls back into FieldInjector::Resolve for the services it wants, so
    // both flags are meaningful only after this line.
    Describe(injector);
    if (!injector.HasFields()) return;
    // One missing service keeps the state from advancing, so EnsureInjected tries again while the
    // component has not woken.
    if (!injector.HasFailed()) _injected = InjectedType::Fields;
    // Logger() goes through the context, so without one the timing can't be logged.
    if (!_context) return;

    // Dividing one duration by another gives a whole number, rounded towards zero: 2.9 ms is
    // logged as 2.
    const auto milliseconds = (std::chrono::steady_clock::now() - started) / std::chrono::milliseconds(1);
    Logger().Verbose(Format("[Inject]: {0}({1}ms)", ClassName(typeid(*this)), milliseconds));
}

// This accessor and those below use the context unchecked. Call them only once InjectContext has
// succeeded, for instance from OnInjectComplete onwards.
IAdsService& InjectContextBehaviour::Ads() const {
    return _context->Ads();
}

IAnalyticsService& InjectContextBehaviour::Analytics() const {
    return _context->Analytics();
}

IAudioService& InjectContextBehaviour::Audio() const {
    return _context->Audio();
}

IEnvironmentService& InjectContextBehaviour::Environment() const {
    return _context->Environment();
}

IHapticService& InjectContextBehaviour::Haptic() const {
    return _context->Haptic();
}

IInputService& InjectContextBehaviour::Input() const {
    return _context->Input();
}

ILocalizationService& InjectContextBehaviour::Localization() const {
    return _context->Localization();
}

ILoggerService& InjectContextBehaviour::Logger() const {
    return _context->Logger();
}

IParamsService& InjectContextBehaviour::Params() const {
    return _context->Params();
}

IPrivacyService& InjectContextBehaviour::Privacy() const {
    return _context->Privacy();
}

IScenesService& InjectContextBehaviour::Scenes() const {
    return _context->Scenes();
}

ISerializeService& InjectContextBehaviour::Serialize() const {
    return _context->Serialize();
}

ISettingsService& InjectContextBehaviour::Settings() const {
    return _context->Settings();
}

IStorageService& InjectContextBehaviour::Storage() const {
    return _context->Storage();
}

IStoreService& InjectContextBehaviour::Store() const {
    return _context->Store();
}

IUiService& InjectContextBehaviour::Ui() const {
    return _context->Ui();
}

IUserService& InjectContextBehaviour::User() const {
    return _context->User();
}

}  // namespace Tarnis
