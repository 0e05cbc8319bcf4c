/*
 * Maps service interfaces to the class, root scene component or factory lambda that provides them.
 * RegisterServices runs four groups in turn: what the application was given, classes named by
 * type, collections, and what comes from RootServices. The factory lambdas look up their
 * dependencies when they run, not when they are registered, so a group may rely on a service that
 * a later group adds. Components of the root scene exist before the container is filled, so the
 * Wire overloads hand them their services through Apply calls before sharing them. Several lambdas
 * hold the container by reference and rely on it staying in place.
 */
#include "app/Registrations.h"

#include "activities/collections/CollectionsService.h"
#include "activities/collections/WorldCollectablesService.h"
#include "base/Deferred.h"
#include "commerce/ads/AdsAfterDelayService.h"
#include "commerce/ads/OverlaysAdsService.h"
#include "commerce/ads/VeloraAdsService.h"
#include "commerce/analytics/CloudAnalyticsService.h"
#include "commerce/analytics/RuntimeTutorialService.h"
#include "commerce/analytics/VeloraAnalyticsService.h"
#include "commerce/offers/DefaultOffersService.h"
#include "commerce/offers/DefaultStoreApplyService.h"
#include "commerce/offers/SharedOffersUiServiceBehaviour.h"
#include "commerce/store/LazyStoreService.h"
#include "commerce/store/providers/DefaultFilterBaseProvider.h"
#include "commerce/store/providers/DefaultProductsProvider.h"
#include "commerce/store/providers/DefaultStorageProvider.h"
#include "engine/scene/Application.h"
#include "expeditions/map/ExpeditionsMap.h"
#include "expeditions/progress/RuntimeExpeditionsService.h"
#include "framework/analytics/CompositeAnalyticsService.h"
#include "framework/audio/NopAudioService.h"
#include "framework/context/DefaultContext.h"
#include "framework/context/Environment.h"
#include "framework/input/SharedEventSystemBehaviour.h"
#include "framework/launch/LaunchServices.h"
#include "framework/localization/LocalizationJsonService.h"
#include "framework/logger/LogSinks.h"
#include "framework/logger/StructuredLoggerService.h"
#include "framework/migrate/DefaultMigrateService.h"
#include "framework/overlays/BoreaUiService.h"
#include "framework/params/ParamsUrlProvider.h"
#include "framework/params/UrlParamsService.h"
#include "framework/pluvo/DefaultPluvoService.h"
#include "framework/scenes/AsyncScenesService.h"
#include "framework/scenes/LoadingRendererBehaviour.h"
#include "framework/scenes/SceneLoaders.h"
#include "framework/settings/LocalSettingsService.h"
#include "framework/storage/LocalStorageService.h"
#include "framework/user/LocalUserService.h"
#include "framework/velora/DefaultVeloraService.h"
#include "framework/velora/VeloraPrivacyService.h"
#include "model/params/ParamsLimits.h"
#include "model/params/ParamsWrapper.h"
#include "model/serialize/JsonSerializeServices.h"
#include "objects/cache/RuntimeCollectablesCacheService.h"
#include "presentation/audio/MultiChannelAudioService.h"
#include "presentation/catalogues/SharedAssetsService.h"
#include "presentation/catalogues/SharedCollectableService.h"
#include "presentation/cutscenes/SharedCutscenesService.h"
#include "presentation/haptics/AndroidNativeHapticService.h"
#include "presentation/notifications/NotificationService.h"
#include "presentation/quality/PipelineQualityService.h"
#include "presentation/render/SharedRenderService.h"
#include "scene/hud/DefaultCollectablesUiService.h"
#include "ui/developer/LocalSnapshotService.h"
#include "world/DefaultUserBootstrapService.h"
#include "world/DefaultWorldService.h"
#include "world/boosters/RuntimeBoosterService.h"
#include "world/loading/LazyBehaviourLoadingService.h"
#include "world/migrations/Version11MigrateAction.h"
#include "world/migrations/Version12MigrateAction.h"
#include "world/migrations/Version13MigrateAction.h"
#include "world/migrations/Version14MigrateAction.h"
#include "world/migrations/Version15MigrateAction.h"
#include "world/migrations/Version16MigrateAction.h"
#include "world/time/ActivityTimerService.h"
#include "world/time/LocalVirtualTimeService.h"

namespace Borea {
namespace {

/// Hands out an instance that the application was given before start-up, and that therefore outlives the container.
template <class Service>
void RegisterProvided(Container& container) {
    // The pointer is built on an empty owner, so it refers to the application's instance without
    // owning it and never deletes it. The instance is looked up when the factory runs and has to
    // be provided by then.
    container.RegisterFactory<Service>(
        [] { return std::shared_ptr<Service>(std::shared_ptr<void>(), &App().Instance<Service>()); });
}

// Copies the reference into the factory, so the RootServices it came from is not needed
// afterwards. One component may be registered under several interfaces, as root.Storage is below;
// both then lead to the same object.
template <class Service, class Class>
void RegisterComponent(Container& container, const Ref<Class>& component) {
    container.RegisterFactory<Service>([component] { return component.Share(); });
}

// Adds one class per call, so the sequence of calls in RegisterBootstrap is the sequence of the
// collection. This does not make the class available under its own interface, which needs a
// registration of its own.
template <class Class>
void AddToBootstrap(Container& container) {
    container.RegisterCollection<IBootstrapService, Class>(Lifestyle::Singleton);
}

// The constructor takes the whole list of loaders and a plain pointer to the renderer. That
// pointer owns nothing, so the renderer has to outlive the service.
std::shared_ptr<IScenesService> MakeScenesService(Container& container) {
    return std::make_shared<AsyncScenesService>(container.ResolveAll<ISceneLoader>(),
                                                &container.Resolve<ILoadingRenderer>());
}

// Runs when the factory of IRenderService is called. The component is shared only after its
// context, world and audio are applied, so the container does not hand it out half set up.
std::shared_ptr<IRenderService> Wire(Container& container, const Ref<SharedRenderService>& render) {
    render->ApplyContext(container.Resolve<IContext>());
    render->ApplyWorld(container.Resolve<IWorldService>());
    render->ApplyAudioService(container.Resolve<IMultiChannelAudioService>());
    return render.Share();
}

// The type of the reference picks the overload, so the factories below all call Wire in the same
// way. A new dependency needs an Apply call here and a registration that Resolve can find.
std::shared_ptr<IOffersUiService> Wire(Container& container, const Ref<SharedOffersUiServiceBehaviour>& offersUi) {
    offersUi->ApplyContext(container.Resolve<IContext>());
    offersUi->ApplyWorld(container.Resolve<IWorldService>());
    offersUi->ApplyApplyService(container.Resolve<IStoreApplyService>());
    offersUi->ApplyTimeService(container.Resolve<IVirtualTimeService>());
    offersUi->ApplyBoosterService(container.Resolve<IBoosterService>());
    offersUi->ApplyStorage(container.Resolve<IBufferedStorageService>());
    return offersUi.Share();
}

// Resolving IRenderService runs the Wire overload for the render component, so the cutscenes get a
// render service that already has its own dependencies. The render service must not resolve
// ICutscenesService in its Wire in turn, or each of the two would need the other first.
std::shared_ptr<ICutscenesService> Wire(Container& container, const Ref<SharedCutscenesService>& cutscenes) {
    cutscenes->ApplyContext(container.Resolve<IContext>());
    cutscenes->ApplyWorldService(container.Resolve<IWorldService>());
    cutscenes->ApplyRenderServices(container.Resolve<IRenderService>());
    cutscenes->ApplyAudioService(container.Resolve<IMultiChannelAudioService>());
    cutscenes->ApplyAdsAfterDelay(container.Resolve<IAdsAfterDelayService>());
    return cutscenes.Share();
}

/// Lets a constructor take the service as a `Deferred`.
template <class Service>
void RegisterDeferred(Container& container) {
    // Nothing is resolved until this lambda is called. It refers to the container, so a Deferred
    // must not be used once the container is gone.
    const auto resolve = [&container]() -> Service& { return container.Resolve<Service>(); };
    container.RegisterFactory<Deferred<Service>>([resolve] { return std::make_shared<Deferred<Service>>(resolve); });
}

// ProvidePublisher in StartGame.cpp makes sure that the application has both instances before the
// root scene is loaded.
void RegisterPlatform(Container& container) {
    RegisterProvided<PublisherSettings>(container);
    RegisterProvided<IPublisherSdk>(container);
}

// To swap an implementation, change it here and, if the class is also listed in RegisterBootstrap,
// there too. Otherwise the old class would still be started while others resolve the new one.
void RegisterSingles(Container& container) {
    // The environment is Environment::Master() in every run; no option or setting chooses another
    // one here.
    container.RegisterFactory<IEnvironmentService>([] { return std::make_shared<Environment>(Environment::Master()); });
    container.RegisterSingleton<IVeloraService, DefaultVeloraService>();
    container.RegisterSingleton<IPluvoService, DefaultPluvoService>();
    container.RegisterSingleton<IMigrateService, DefaultMigrateService>();
    container.RegisterSingleton<IParamsUrlProvider, ParamsUrlProvider>();
    container.RegisterSingleton<ILaunchService, RuntimeLaunchService>();
    container.RegisterSingleton<IParamsCacheProvider<ParamsWrapper>, NopParamsCacheProvider<ParamsWrapper>>();
    container.RegisterSingleton<IFilterBaseProvider, DefaultFilterBaseProvider>();
    container.RegisterSingleton<IProductsProvider, DefaultProductsProvider>();
    container.RegisterSingleton<IStorageProvider, DefaultStorageProvider>();
    container.RegisterSingleton<PurchaseLedger>();
    // Covers plain IAudioService only. IMultiChannelAudioService is bound to the root scene's
    // component in RegisterFactories, and that is the one the Wire overloads resolve.
    container.RegisterSingleton<IAudioService, NopAudioService>();
    container.RegisterSingleton<ILoggerService, StructuredLoggerService>();
    container.RegisterSingleton<ISinkProvider, OrvikSinkProvider>();
    container.RegisterSingleton<IAdsService, VeloraAdsService>();
    // Resolve<IAnalyticsService> gives this class, for example when RootBehaviour sends
    // BaseAppLoaded. The collection registered under the same interface in RegisterCollections is
    // a separate entry, and changing one leaves the other as it is.
    container.RegisterSingleton<IAnalyticsService, CompositeAnalyticsService>();
    container.RegisterSingleton<ILocalizationService, LocalizationJsonService>();
    container.RegisterSingleton<IParamsService, UrlParamsService<ParamsWrapper, ParamsLimits>>();
    container.RegisterSingleton<IPrivacyService, VeloraPrivacyService>();
    // ILoadingRenderer and the loaders are registered later than this. That works because the
    // lambda resolves them only when the scenes service is asked for.
    container.RegisterFactory<IScenesService>([&container] { return MakeScenesService(container); });
    container.RegisterSingleton<ISerializeService, ConverterJsonSerializeService>();
    container.RegisterSingleton<ISettingsService, LocalSettingsService>();
    container.RegisterSingleton<IStoreService, LazyStoreService>();
    container.RegisterSingleton<IUserService, LocalUserService>();
    container.RegisterSingleton<IStoreApplyService, DefaultStoreApplyService>();
    container.RegisterSingleton<IOffersService, DefaultOffersService>();
    container.RegisterSingleton<IActivityTimerService, ActivityTimerService>();
    container.RegisterSingleton<IAdsAfterDelayService, AdsAfterDelayService>();
    container.RegisterSingleton<IOverlaysAdsService, OverlaysAdsService>();
    container.RegisterSingleton<IBoosterService, RuntimeBoosterService>();
    container.RegisterSingleton<INotificationService, NotificationService>();
    container.RegisterSingleton<ICollectionsService, CollectionsService>();
    container.RegisterSingleton<IWorldCollectablesService, WorldCollectablesService>();
    container.RegisterSingleton<IHapticService, AndroidNativeHapticService>();
    container.RegisterSingleton<IVirtualTimeService, LocalVirtualTimeService>();
    container.RegisterSingleton<IWorldService, DefaultWorldService>();
    // Keeps the world service available in two ways: Wire resolves it directly, while a holder of
    // the Deferred reaches it through the lambda in RegisterDeferred.
    RegisterDeferred<IWorldService>(container);
    container.RegisterSingleton<ILoadingService, LazyBehaviourLoadingService>();
    container.RegisterSingleton<ICollectablesUiService, DefaultCollectablesUiService>();
    container.RegisterSingleton<IExpeditionsMap, ExpeditionsMap>();
}

/// They start by level, and in this order within one.
void RegisterBootstrap(Container& container) {
    // Except for DefaultUserBootstrapService, the classes in this list are also registered under
    // their own interfaces in RegisterSingles. DefaultVeloraService, for example, is there as
    // IVeloraService.
    AddToBootstrap<DefaultVeloraService>(container);
    AddToBootstrap<DefaultPluvoService>(container);
    AddToBootstrap<StructuredLoggerService>(container);
    AddToBootstrap<LocalizationJsonService>(container);
    AddToBootstrap<LocalSettingsService>(container);
    AddToBootstrap<LocalUserService>(container);
    // The template arguments must match those of the IParamsService registration. With others this
    // would be a different class, and the one that is started would not be the one that is
    // resolved.
    AddToBootstrap<UrlParamsService<ParamsWrapper, ParamsLimits>>(container);
    AddToBootstrap<DefaultUserBootstrapService>(container);
    AddToBootstrap<AndroidNativeHapticService>(container);
    AddToBootstrap<DefaultMigrateService>(container);
    AddToBootstrap<LazyStoreService>(container);
    AddToBootstrap<AdsAfterDelayService>(container);
    AddToBootstrap<ActivityTimerService>(container);
    AddToBootstrap<WorldCollectablesService>(container);
    AddToBootstrap<CollectionsService>(container);
}

void RegisterCollections(Container& container) {
    // Names no lifestyle, unlike the other collections here, so the container's default applies.
    // The actions run from version 11 up to 16, and a new one has to be added to this list to be
    // part of the collection.
    container.RegisterCollection<IMigrateAction, Version11MigrateAction, Version12MigrateAction, Version13MigrateAction,
                                 Version14MigrateAction, Version15MigrateAction, Version16MigrateAction>();

    container.RegisterCollection<IAnalyticsService, VeloraAnalyticsService, CloudAnalyticsService>(
        Lifestyle::Singleton);

    RegisterBootstrap(container);
    container.RegisterSingleton<IContext, DefaultContext>();
    // MakeScenesService gets exactly this list from ResolveAll, so a loader that is left out does
    // not reach the scenes service.
    container.RegisterCollection<ISceneLoader, RootLoader, CoreLoader, TransitionLoader>(Lifestyle::Singleton);
}

void RegisterFactories(Container& container, const RootServices& root) {
    // Instance() is called right here and not inside a lambda, so the loading renderer must exist
    // before registration starts. RootBehaviour initializes it with the container only afterwards.
    RegisterComponent<ILoadingRenderer>(container, LoadingRendererBehaviour::Instance());
    RegisterComponent<IInputService>(container, root.Input);
    RegisterComponent<IStorageService>(container, root.Storage);
    RegisterComponent<IBufferedStorageService>(container, root.Storage);
    RegisterComponent<IUiService>(container, root.Ui);
    RegisterComponent<IMultiChannelAudioService>(container, root.Audio);
    RegisterComponent<IAssetsService>(container, root.Assets);
    RegisterComponent<ICollectablesService>(container, root.Collectables);
    // The reference is copied into the lambda while the container is captured by reference. Wire
    // therefore still works after the root argument of this function has gone.
    container.RegisterFactory<IOffersUiService>(
        [&container, offersUi = root.OffersUi] { return Wire(container, offersUi); });
    container.RegisterFactory<IRenderService>([&container, render = root.Render] { return Wire(container, render); });
    container.RegisterFactory<ICutscenesService>(
        [&container, cutscenes = root.Cutscenes] { return Wire(container, cutscenes); });
    container.RegisterSingleton<ITutorialService, RuntimeTutorialService>();
    // The assets come from the root scene and not from the container, so the service is made by
    // hand. The lambda keeps its own copy of the list, and later changes to root.QualityAssets do
    // not reach it.
    container.RegisterFactory<IQualityService>([&container, assets = root.QualityAssets] {
        return std::make_shared<PipelineQualityService>(container.Resolve<ILoggerService>(), assets);
    });
    container.RegisterSingleton<ISnapshotService, LocalSnapshotService>();
    container.RegisterSingleton<ICollectablesCacheService, RuntimeCollectablesCacheService>();
    container.RegisterSingleton<IExpeditionsService, RuntimeExpeditionsService>();
}

}  // namespace

// The references in root are copied as they are now, so they have to be filled before this call.
// RootBehaviour::Initialize verifies the container straight afterwards, which means that
// everything must be registered by the time this returns.
void RegisterServices(Container& container, const RootServices& root) {
    RegisterPlatform(container);
    RegisterSingles(container);
    RegisterCollections(container);
    RegisterFactories(container, root);
}

}  // namespace Borea
