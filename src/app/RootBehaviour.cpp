/*
 * Takes the game from the loaded root scene to the core scene. StartAsync keeps the root objects
 * alive, registers and verifies the services, runs the bootstrap, connects the fixed texts to the
 * localization and then opens the core scene. The localization service is itself part of the
 * bootstrap, so its texts are connected only afterwards. A failed bootstrap shows a fatal error
 * and stops before any of that.
 */
#include "app/RootBehaviour.h"

#include "app/Registrations.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Application.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/text/FixedTexts.h"
#include "engine/ui/text/LineBreaker.h"
#include "framework/localization/ILocalizationService.h"
#include "framework/scenes/IScenesService.h"
#include "framework/scenes/LoadingRendererBehaviour.h"
#include "framework/scenes/SceneFailures.h"
#include "framework/scenes/SceneLoaders.h"
#include "framework/utilities/RichEngine.h"
#include "model/analytics/ProgressEvents.h"
#include "model/world/World.h"
#include "presentation/quality/IQualityService.h"
#include "world/IWorldService.h"

namespace Borea {
namespace {

constexpr std::size_t TweenCapacity = 1250;
constexpr std::size_t SequenceCapacity = 312;

/// Makes the texts that templates give by key speak the player's language, and lines break by its rules.
void LocalizeFixedTexts(const ILocalizationService& localization) {
    App().Instance<LineBreaker>().UseLanguage(localization.Language());
    // The lookup keeps a reference to the service, which must therefore live as long as texts are
    // looked up.
    App().Instance<FixedTexts>().SetLookup(
        [&localization](std::string_view key) { return localization.GetString(key); });
}

}  // namespace

Task<> RootBehaviour::StartAsync() {
    Base::Container& container = Container();
    // Registration must not run again on a container that is already locked.
    if (container.IsLocked()) co_return;
    KeepRootScene();
    App().Instance<TweenRunner>().Reserve(TweenCapacity + SequenceCapacity);
    Initialize();
    LoadingRendererBehaviour::Instance()->Initialize(container);

    if (const std::exception_ptr failure = co_await RunBootstrapAsync().Settled()) co_return ShowFatalError(failure);
    LocalizeFixedTexts(container.Resolve<ILocalizationService>());
    // The event is sent only when the scene has opened.
    if (co_await OpenOrAlertAsync(LoadSceneAsync(&container, std::nullopt))) {
        container.Resolve<IAnalyticsService>().Event(BaseAppLoaded{});
    }
}

void RootBehaviour::Initialize() {
    App().Instance<Screen>().SetSleepTimeout(SleepTimeout::NeverSleep);
    // Reads _services, so Describe must have filled them before.
    RegisterServices(Container(), _services);
    Container().Verify();
}

Task<> RootBehaviour::RunBootstrapAsync() {
    if (RichEngine::IsAnyEditor()) InspectBootstrapLevels();
    co_await BootstrapAsync();
}

// Opening the core scene unloads this one, whose services are needed to the end.
void RootBehaviour::KeepRootScene() {
    for (const Ref<SceneObject>& root : Owner().Scene()->Roots()) root->KeepAcrossScenes();
}

Task<> RootBehaviour::LoadSceneAsync(Base::Container* container, std::optional<WorldContext> args) {
    container->Resolve<IQualityService>().AdjustQuality();
    WorldContext stored;
    // Without a store the context keeps its default. The world is inflated even when args are
    // given, though args then take precedence over the stored locality.
    if (const WorldStore store = co_await container->Resolve<IWorldService>().InflateAsync()) {
        stored.Current = store->State()->Locality;
    }
    co_await container->Resolve<IScenesService>().OpenAsync<CoreLoader>(args.value_or(stored));
}

}  // namespace Borea
