/*
 * Opens a locality's scene: binds the actors and the world's components to the world store,
 * restarts the sound, chooses the HUD and then shows the save notice or the comic. OpenAsync fixes
 * the order, and `_worldStore` is the state that the bound components share. Their events, such as
 * entering a building or clicking a sign, come back to handlers of this same behaviour. Work the
 * player need not wait for, such as the restore and the unclaimed purchases, is started and left
 * to run.
 */
#include "buildings/bonfire/BonfireBehaviour.h"
#include "buildings/core/BuildingBehaviour.h"
#include "buildings/dogsled/DogSledBehaviour.h"
#include "character/CameraBehaviour.h"
#include "character/CharacterBehaviour.h"
#include "commerce/offers/IStoreApplyService.h"
#include "expeditions/hud/CoreExpeditionUiBehaviour.h"
#include "framework/audio/IMultiChannelAudioService.h"
#include "framework/overlays/IUiService.h"
#include "framework/storage/LocalStorageService.h"
#include "model/actions/Actions.h"
#include "model/expeditions/ExpeditionLevel.h"
#include "model/user/Properties.h"
#include "model/world/World.h"
#include "objects/hurdles/HurdlesBehavior.h"
#include "objects/snow/ObstacleBehaviour.h"
#include "presentation/audio/InGameAudioConfig.h"
#include "presentation/environment/EnvironmentBehaviour.h"
#include "presentation/environment/VersionsBehaviour.h"
#include "presentation/story/comic/ComicOverlay.h"
#include "quests/director/JournalBehaviour.h"
#include "scene/core/CoreBehaviour.h"
#include "scene/core/WorldBehaviour.h"
#include "scene/hud/CoreDefaultUiBehaviour.h"
#include "scene/travel/Cities.h"
#include "scene/travel/SignBehaviour.h"
#include "ui/alerts/SaveNoticeOverlay.h"

namespace Borea {
namespace {

// Each element is converted to `Ref<StoreBehaviour>`, so groups of different component types share
// one loop. Elements are not checked, so a group must hold no unset reference.
template <class T>
void InitializeAll(const std::vector<Ref<T>>& components, const WorldStore& store) {
    for (const Ref<StoreBehaviour> component : components) component->Initialize(store);
}

}  // namespace

Task<> CoreBehaviour::OpenAsync(WorldContext context, std::optional<ExpeditionLevelVersion> version) {
    // Actors and world are bound before the HUD, which is handed the character and the world's
    // upgradables.
    InitializeActors();
    InitializeWorld(version);
    MarkCharacterInitialized();
    RestartMusic(context.Current);
    co_await OpenHudAsync(context);
    // The early co_return in OpenHudAsync ends only that step, so this dispatch and the steps
    // below run for cities and expeditions alike.
    _worldStore->Dispatch(TriggerCompleted{NameOf(_worldStore->State()->Locality)});
    // Not awaited, so the intro does not wait for the store; the token ties the work to the life
    // of this behaviour.
    _storeApplyService->ApplyUnclaimedAsync(DestroyToken()).Forget();
    FollowSaves();
    co_await TryRenderIntro();
}

// A save that fails is told once, and so is the one that works again.
void CoreBehaviour::FollowSaves() {
    // Without a storage instance there are no saves to follow, and the scene opens all the same.
    if (const Ref<LocalStorageService> storage = LocalStorageService::Instance()) {
        storage->SaveHealthListener().Subscribe(this, &CoreBehaviour::ShowSaveNoticeAsync);
    }
}

Task<> CoreBehaviour::ShowSaveNoticeAsync(SaveNotice notice) {
    co_await Ui().OpenOverlayAsync<SaveNoticeOverlay>(std::move(notice));
}

void CoreBehaviour::InitializeActors() {
    _camera->Initialize(_worldStore);
    _journal->Initialize(_worldStore);
    _character->Initialize(_worldStore);
    // Of the actors only the boat may be absent; the other three are used unchecked and must be
    // set.
    if (_boat) _boat->Initialize(_worldStore);
}

// The order matters: each group may expect the records that the earlier ones add.
void CoreBehaviour::InitializeWorld(const std::optional<ExpeditionLevelVersion>& version) {
    const WorldBehaviour& world = *_worldInstance;
    if (world.Environment) world.Environment->Initialize(_worldStore, _weather);
    if (world.Versions) world.Versions->ApplyValues(version);

    // The bonfire receives the obstacles here, but they are bound to the store only further down,
    // so its Initialize must not count on that.
    if (world.Bonfire) world.Bonfire->Initialize(_worldStore, world.Obstacles);

    // A locality may lack any of these, hence InitializeSafe in place of a direct call. The list
    // also fixes the order in which they are bound.
    const std::initializer_list<Ref<StoreBehaviour>> optional{
        world.Counter,     world.Smithy,  world.HuntersLodge,
        world.TradingPost, world.DogSled, world.ArchaeologicalTentBehaviour,
        world.Mine,        world.Train,   world.Pier,
        world.Holes,       world.Enemies, world.Hurdles};
    for (const auto& component : optional) InitializeSafe(component, _worldStore);

    if (world.Hurdles) world.Hurdles->EnterListener().Subscribe(this, &CoreBehaviour::OnHurdleAreaEnter);
    InitializeAll(world.Obstacles, _worldStore);

    for (const Ref<BuildingBehaviour>& building : world.Buildings) {
        // Both handlers are attached before Initialize, so they are already in place for an event
        // that a building raises while it is being bound.
        building->EnterListener().Subscribe(this, &CoreBehaviour::OnBuildingAreaEnter);
        building->CleanListener().Subscribe(this, &CoreBehaviour::OnCleanHurdlesFromArea);
        building->Initialize(_worldStore);
    }

    InitializeAll(world.Dormitories, _worldStore);
    InitializeAll(world.Emitters, _worldStore);
    InitializeAll(world.Factories, _worldStore);
    InitializeAll(world.Aufeises, _worldStore);
    InitializeAll(world.Offers, _worldStore);
    InitializeAll(world.Others, _worldStore);

    InitializeAll(world.Sings, _worldStore);
    // A click carries the sign's id, which OnClickSign looks up in the params to find where to
    // travel.
    for (const auto& sign : world.Sings) sign->ClickListener().Subscribe(this, &CoreBehaviour::OnClickSign);
}

void CoreBehaviour::MarkCharacterInitialized() {
    const Shared<Character> character = _worldStore->State()->Character;
    // The flag is set once per character; later openings return here without a dispatch. Until
    // this step the state still shows the old value, so the components bound earlier in a first
    // opening see an uninitialised character.
    if (character->Initialized) return;
    // The character in the state is shared and read-only, so a copy with the one changed field is
    // built and dispatched.
    Character::Builder initialized{*character};
    initialized.Initialized = true;
    _worldStore->Dispatch(CharacterUpdated{initialized.Build()});
}

void CoreBehaviour::RestartMusic(LocalityType locality) {
    const WorldAudioConfig& config = _audioService->InGameAudioConfig().World();
    // The locality that was left is not passed in, so every ambient and music track is stopped,
    // not just the one that was playing.
    for (const AudioTrackType track : config.GetAllAmbientTracks()) _audioService->StopTrack(track, false);
    for (const AudioTrackType track : config.GetAllMusicTracks()) _audioService->StopTrack(track, false);

    // On the first launch the comic starts them as it closes.
    if (!LatestProperties()->ComicViewed) return;
    _audioService->PlayTrackLooped(config.GetAmbientTrack(locality));
    _audioService->PlayTrackLooped(config.GetMusicTrack(locality));
}

Task<> CoreBehaviour::OpenHudAsync(WorldContext context) {
    const bool isCity = context.Type == WorldType::Default;
    // Exactly one of the two HUDs is active after these lines.
    _defaultUi->Owner().SetActive(isCity);
    _expeditionUi->Owner().SetActive(!isCity);
    if (!isCity) {
        _expeditionUi->Initialize(_worldStore, _character);
        _expeditionUi->CompleteListener().Subscribe(this,
                                                    [this](bool completed) { return OnCompleteExpedition(completed); });
        _expeditionUi->ClearObjectivesListener().Subscribe(
            this, [this](const Shared<ExpeditionLevel>& level) { OnCleanHurdlesFromExpedition(level); });
    }

    if (isCity) {
        InitializeHomeHud(context.Current);
        const Shared<Journal> journal = _worldStore->State()->Journal;
        // Previous is also set by plain travel between cities, so that counts as returning too
        // while the journal is unfinished. A start with Previous at None, or a complete journal,
        // takes the restore path instead.
        const bool isReturning = context.Previous != LocalityType::None && journal->State != JournalState::Complete;
        if (!isReturning) {
            // The restore waits for the store, and the scene opens without waiting for it.
            PresentAfterRestoreAsync().Forget();
            co_return;
        }
        co_await OpenExpeditionScreensAsync(context.Previous);
    }
    // Reached by an expedition, and by a city once its expedition screens are done. The restore
    // path returns earlier and gives leave for notifications through the callbacks of
    // PresentAfterRestoreAsync.
    _defaultUi->AllowComingSoonPresent();
    _defaultUi->AllowInGameNotificationsPresent();
}

void CoreBehaviour::InitializeHomeHud(LocalityType city) {
    _defaultUi->Initialize(_worldStore, {_character, _worldInstance->Upgradables()});
    // The city is captured by value, so the button leads to the counterpart of the city this scene
    // was opened for.
    _defaultUi->ChangeCityListener().Subscribe(this, [this, city] { return OnChangeCity(OtherCity(city)); });
    _character->NearBonfireListener().Subscribe(this, &CoreBehaviour::OnNearBonfireChanged);
}

// The player hears first what became of the save, and a new game's comic follows.
Task<> CoreBehaviour::TryRenderIntro() {
    const Ref<LocalStorageService> storage = LocalStorageService::Instance();
    if (const SaveNotice notice = storage ? storage->TakeStartNotice() : SaveNotice{};
        notice.Type != SaveNoticeType::None) {
        const auto overlay = co_await Ui().OpenOverlayAsync<SaveNoticeOverlay>(notice);
        // The comic hangs on the closing of the notice, so the two never overlap, and OpenAsync
        // can finish while the notice is still up.
        overlay->CloseListener().Subscribe(this, [this] { return TryRenderComicAsync(); });
        co_return;
    }
    co_await TryRenderComicAsync();
}

Task<> CoreBehaviour::TryRenderComicAsync() {
    // For a player who has seen the comic, the journal's intro is skipped as well, since it is
    // started only when the comic closes.
    if (LatestProperties()->ComicViewed) co_return;
    const auto comic = co_await Ui().OpenOverlayAsync<ComicOverlay>({}, OpenType::Single);
    comic->CloseListener().Subscribe(this, [this] { return _journal->PlayIntroAsync(); });
}

}  // namespace Borea
