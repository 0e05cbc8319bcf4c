#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/injection/InjectContextBehaviour.h"
#include "framework/overlays/IOverlay.h"
#include "framework/scenes/ISceneEntry.h"
#include "framework/storage/SaveNotice.h"
#include "model/character/CharacterPositionData.h"
#include "model/common/WorldContext.h"
#include "model/store/Product.h"
#include "model/store/ShopTypes.h"
#include "model/world/SurfaceData.h"
#include "world/store/IStore.h"

namespace Engine {
class NavMeshSurface;
class PerformanceGraph;
}  // namespace Engine

namespace Tarnis {
struct IReadOnlyUser;
class IVeloraService;
class ILoadingService;
class IMultiChannelAudioService;
}  // namespace Tarnis

namespace Borea {

class BuildingBehaviour;
class CameraBehaviour;
class CharacterBehaviour;
class CoreDefaultUiBehaviour;
class DeveloperSettingsOverlay;
class CoreExpeditionUiBehaviour;
class HurdleBehaviour;
class IActivityTimerService;
class IBufferedStorageService;
class ICutscenesService;
class IExpeditionsService;
class IOffersUiService;
class IRenderService;
class IStoreApplyService;
class IVirtualTimeService;
class IWorldService;
class JournalBehaviour;
class StoreBehaviour;
class WeatherBehaviour;
class WorldBehaviour;
class WorldResource;
struct ExpeditionLevel;
struct ExpeditionLevelVersion;
struct ParamsWrapper;
struct Properties;

/// The controller of the core scene. It builds the running game once and from then on only reacts.
/// Its steps are grouped into files as they are below.
class CoreBehaviour final : public InjectContextBehaviour, public ISceneEntry<WorldContext> {
public:
    void Describe(Fields& field) override;

    /// Ends when the world is built and running.
    Task<> RenderAsync(WorldContext context) override;

    /// The store of the world being played; none until the build has made it.
    const WorldStore& PlayedStore() const { return _worldStore; }

    /// Saves the world and reopens the scene in that city.
    Task<> OnChangeCity(LocalityType locality);

private:
    // CoreBehaviour.cpp: the life cycle, saving and the tick.
    void OnInjectComplete() override;
    void OnDestroy() override;
    Task<> OnPersist();
    /// The developer menu may send the player to another city.
    void OnDeveloperMenuOpened(const Ref<DeveloperSettingsOverlay>& menu);
    Task<> OnActiveTimeLoop();
    Shared<ParamsWrapper> CurrentParams() const;
    Shared<Properties> LatestProperties() const;
    /// Whether Info lines are written. A world is only turned into text for a line that someone will read.
    bool LogsWorlds() const;

    // CoreBuild.cpp: from the context to a world object and its store.
    Task<> LoadWorldInstanceAsync(LocalityType locality, ExpeditionLevelVersion version);
    void BuildNavMeshImpl(LocalityType locality);
    Task<WorldStore> InflateCityAsync(WorldStore defaultStore);
    Task<WorldStore> InflateExpeditionAsync(Shared<World> defaultWorld, Shared<ExpeditionLevel> level);
    Shared<ExpeditionLevel> FindLevel(const WorldContext& context, const std::string* questId = nullptr) const;
    Shared<ExpeditionLevel> LevelToPlay(const WorldContext& context) const;
    /// Gives the world's advert stands the level's rewarded offers, in order; a stand without one is switched off.
    void InitExpeditionRewards(const Shared<ExpeditionLevel>& level);

    // CoreOpening.cpp: binding the world's components and opening the scene to the player.
    Task<> OpenAsync(WorldContext context, std::optional<ExpeditionLevelVersion> version);
    void InitializeActors();
    void InitializeWorld(const std::optional<ExpeditionLevelVersion>& version);
    void MarkCharacterInitialized();
    void RestartMusic(LocalityType locality);
    Task<> OpenHudAsync(WorldContext context);
    void InitializeHomeHud(LocalityType city);
    Task<> TryRenderIntro();
    void FollowSaves();
    Task<> ShowSaveNoticeAsync(SaveNotice notice);
    Task<> TryRenderComicAsync();

    // CoreExpeditions.cpp: into an expedition and back.
    static constexpr double CompleteDelay = 1.0;
    void OnOverlayOpened(const Ref<IOverlayBase>& overlay);
    Task<> OnStartExpedition(Shared<ExpeditionLevel> level);
    Task<> OnCompleteExpedition(bool completed);
    Task<> Complete();
    /// Clears, with their rewards, as many of the world's hurdles as the level's destroy objectives name.
    void OnCleanHurdlesFromExpedition(const Shared<ExpeditionLevel>& level);
    /// Back from an expedition: its locality's screens, over the map when the locality is on it.
    Task<> OpenExpeditionScreensAsync(LocalityType previous);

    // CoreTravel.cpp: moving between the cities.
    Task<> OnClickSign(std::string id);
    Task<> OnStartExpeditionQuest(std::string questId);
    CharacterPositionData ArrivalPose(LocalityType from, LocalityType to) const;

    // CoreNoAds.cpp: selling the removal of interstitials, and restoring it.
    void OnUserUpdated(const Shared<IReadOnlyUser>& user);
    Task<> OnInterstitialsCountChanged(int counter);
    Task<> ShowNoAdsOffer();
    Task<> ApplyPurchase(Shared<Product> product);
    Task<> TryRestoreNoAdsAsync();
    /// Restores the no-ads purchase, then presents the entry offers and what follows them.
    Task<> PresentAfterRestoreAsync();

    // CoreAreas.cpp: what happens where the character goes.
    void OnHurdleAreaEnter(const Ref<HurdleBehaviour>& hurdle);
    /// Clears the snow in and around the collider, over half a second.
    void ShovelOut(const Ref<Collider>& area);
    bool HasShovel() const;
    void OnBuildingAreaEnter(const Ref<BuildingBehaviour>& building);
    void OnCleanHurdlesFromArea(const Ref<BuildingBehaviour>& building);
    void OnBuildingAreaCleared(const std::string& buildingId);
    void OnNearBonfireChanged(bool isNear);

    Ref<NavMeshSurface> _surface;
    Ref<WeatherBehaviour> _weather;
    Ref<CameraBehaviour> _camera;
    Ref<JournalBehaviour> _journal;
    Ref<CharacterBehaviour> _character;
    Ref<StoreBehaviour> _boat;
    /// The developers' frame-time graph, shown while their flag is on.
    Ref<PerformanceGraph> _perfGraph;
    Ref<CoreDefaultUiBehaviour> _defaultUi;
    Ref<CoreExpeditionUiBehaviour> _expeditionUi;
    std::vector<SurfaceData> _surfaceData;
    std::vector<CharacterPositionData> _characterPositionData;

    Service<IRenderService> _renderService;
    Service<ICutscenesService> _cutscenesService;
    Service<IBufferedStorageService> _storageService;
    Service<IWorldService> _worldService;
    Service<IVirtualTimeService> _timeService;
    Service<IActivityTimerService> _activityTimerService;
    Service<IMultiChannelAudioService> _audioService;
    Service<ILoadingService> _loadingService;
    Service<IExpeditionsService> _expeditionsService;
    Service<IStoreApplyService> _storeApplyService;
    Service<IOffersUiService> _offersUiService;
    Service<IVeloraService> _veloraService;
    /// The user's count of interstitials as last published, and as the offer rule last saw it.
    int _interstitialsCount = 0;
    int _lastInterstitialsCount = 0;
    bool _saveReplaced = false;

    std::shared_ptr<WorldResource> _worldResource;
    Ref<WorldBehaviour> _worldInstance;
    WorldStore _worldStore;
};

}  // namespace Borea
