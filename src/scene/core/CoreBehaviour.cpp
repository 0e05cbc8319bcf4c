/*
 * Runs the life cycle of the core scene: it takes in its references, subscribes to the services,
 * saves the played world and keeps the per-tick upkeep. The subscriptions start at injection,
 * before the build has made _worldStore, so handlers that need the world check for it. Saving
 * stops for good once _saveReplaced is set. The small accessors at the end give the current params
 * and user properties to the steps in the sibling files.
 */
#include "scene/core/CoreBehaviour.h"

#include "character/CameraBehaviour.h"
#include "character/CharacterBehaviour.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Waits.h"
#include "engine/ui/widgets/PerformanceGraph.h"
#include "expeditions/developer/ExpeditionsDeveloperTabView.h"
#include "expeditions/hud/CoreExpeditionUiBehaviour.h"
#include "framework/context/IEnvironmentService.h"
#include "framework/overlays/IUiService.h"
#include "framework/params/IParamsService.h"
#include "framework/storage/IBufferedStorageService.h"
#include "model/actions/ClockActions.h"
#include "model/logger/ILoggerService.h"
#include "model/params/ParamsWrapper.h"
#include "model/serialize/ISerializeService.h"
#include "model/user/IUserService.h"
#include "model/user/Properties.h"
#include "model/world/TimerStamps.h"
#include "model/world/World.h"
#include "presentation/environment/WeatherBehaviour.h"
#include "quests/director/JournalBehaviour.h"
#include "scene/core/Energy.h"
#include "scene/hud/CoreDefaultUiBehaviour.h"
#include "ui/developer/DeveloperSettingsOverlay.h"
#include "ui/settings/SettingsOverlay.h"
#include "world/IWorldService.h"
#include "world/loading/WorldResource.h"
#include "world/time/IActivityTimerService.h"
#include "world/time/IVirtualTimeService.h"

namespace Borea {
namespace {

/// The snow and the hurdles would drown a log line.
Shared<World> Abridged(const World& world) {
    // Works on a copy, so the world that is saved keeps its snow and hurdles.
    World::Builder abridged{world};
    abridged.Obstacles = nullptr;
    abridged.Hurdles = nullptr;
    return abridged.Build();
}

}  // namespace

void CoreBehaviour::Describe(Fields& field) {
    field("surface", _surface);
    field("weather", _weather);
    field("camera", _camera);
    field("journal", _journal);
    field("character", _character);
    // The boat and the graph are bound as optional, so a scene may come without them.
    field.Optional("boat", _boat);
    field.Optional("perfGraph", _perfGraph);
    field("defaultUi", _defaultUi);
    field("expeditionUi", _expeditionUi);
    field("surfaceData", _surfaceData);
    field("characterPositionData", _characterPositionData);

    field.Inject("_renderService", _renderService);
    field.Inject("_cutscenesService", _cutscenesService);
    field.Inject("_storageService", _storageService);
    field.Inject("_worldService", _worldService);
    field.Inject("_timeService", _timeService);
    field.Inject("_activityTimerService", _activityTimerService);
    field.Inject("_audioService", _audioService);
    field.Inject("_loadingService", _loadingService);
    field.Inject("_expeditionsService", _expeditionsService);
    field.Inject("_storeApplyService", _storeApplyService);
    field.Inject("_offersUiService", _offersUiService);
    field.Inject("_veloraService", _veloraService);
}

void CoreBehaviour::OnInjectComplete() {
    _storageService->PersistListener().Subscribe(this, &CoreBehaviour::OnPersist);
    User().UpdateListener().Subscribe(this, &CoreBehaviour::OnUserUpdated);
    Ui().OpenListener().Subscribe(this, &CoreBehaviour::OnOverlayOpened);
    // Read again from the device, the save is another one now, such as an imported game: the running world must not
    // be written over it.
    _storageService->InflateListener().Subscribe(this, [this] { _saveReplaced = true; });
    _activityTimerService->TickListener().Subscribe(this, &CoreBehaviour::OnActiveTimeLoop);
}

void CoreBehaviour::OnDestroy() {
    // The member is emptied before Dispose runs, so the resource is given back once even if this
    // is reached again. It stays null when the scene goes before the world was loaded.
    if (_worldResource) std::exchange(_worldResource, nullptr)->Dispose();
}

Task<> CoreBehaviour::OnPersist() {
    // Nothing is written before the build has made the store, nor after the save was read again.
    if (!_worldStore || _saveReplaced) co_return;
    const Shared<World> world = _worldStore->State();
    // An expedition's world is never saved as it stands; Complete merges its results into the home
    // world and saves that.
    if (world->Type == WorldType::Temporary) co_return;

    if (LogsWorlds()) Logger().Info("[Core]: Persist World: " + Serialize().AsStringUnsafe(Abridged(*world)));
    co_await _worldService->PersistAsync(world);
}

void CoreBehaviour::OnDeveloperMenuOpened(const Ref<DeveloperSettingsOverlay>& menu) {
    // The settings overlay is closed without waiting for it, so the developer menu is usable at
    // once.
    for (const Ref<IOverlayBase>& open : Ui().Overlays()) {
        if (open.As<SettingsOverlay>()) Ui().CloseAsync(open).Forget();
    }
    // The menu may lack this tab, and then there is no city to listen for.
    if (const auto expeditions = menu->FindTabView<ExpeditionsDeveloperTabView>()) {
        expeditions->ChangeCityListener().Subscribe(menu.Get(),
                                                    [this](LocalityType city) { OnChangeCity(city).Forget(); });
    }
}

// Each tick adds one second of active time to the user's properties, even while no world exists
// yet. Energy and timers follow only once there is a store.
Task<> CoreBehaviour::OnActiveTimeLoop() {
    Properties::Builder properties{*LatestProperties()};
    properties.ActiveTimeSeconds += 1;
    co_await User().UpdateAsync(properties.Build());
    // DestroyToken ends the wait if the scene goes away, so the lines below do not run on a
    // destroyed object.
    co_await NextFrame(DestroyToken());
    if (!_worldStore) co_return;
    // Read once after the waits, so energy and the timer check use the same moment.
    const DateTime now = _timeService->Current();
    TryUpdateEnergy(*_worldStore, *CurrentParams(), now);
    // The clock set back during play leaves timers started while it ran ahead: they start again at once, not at the
    // next start of the game.
    if (PastStamps::AnyAhead(*_worldStore->State(), now)) _worldStore->Dispatch(TimersRestarted{now});
}

bool CoreBehaviour::LogsWorlds() const {
    // True when the threshold is Info or lower, the case in which an Info line gets through.
    // Callers test it first because turning a world into text is costly.
    return Environment().LogLevel() <= LogLevelType::Info;
}

Shared<ParamsWrapper> CoreBehaviour::CurrentParams() const {
    return Params().Current<ParamsWrapper>();
}

Shared<Properties> CoreBehaviour::LatestProperties() const {
    return User().Latest()->Properties<Properties>();
}

}  // namespace Borea
