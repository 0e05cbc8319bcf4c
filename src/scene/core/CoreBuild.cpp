/*
 * Builds the played world from a WorldContext: the world object is loaded, its navigation mesh
 * built and its store made, then OpenAsync takes over. A city plays the saved world, with markers
 * applied if its locality is not marked yet. An expedition plays a separate world created from the
 * saved one. RenderAsync holds the order, since later steps use the _worldInstance and _worldStore
 * that earlier ones set.
 */
#include "base/Sequences.h"
#include "buildings/core/BuildingBehaviour.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/scene/Scene.h"
#include "framework/scenes/ILoadingService.h"
#include "model/logger/ILoggerService.h"
#include "model/params/ParamsWrapper.h"
#include "model/serialize/ISerializeService.h"
#include "model/world/World.h"
#include "objects/offers/RewardedOfferBehaviour.h"
#include "presentation/cutscenes/ICutscenesService.h"
#include "presentation/environment/VersionsBehaviour.h"
#include "presentation/render/IRenderService.h"
#include "scene/core/CoreBehaviour.h"
#include "scene/core/WorldBehaviour.h"
#include "world/IExpeditionsService.h"
#include "world/IWorldService.h"
#include "world/loading/WorldResource.h"

namespace Borea {

Task<> CoreBehaviour::RenderAsync(WorldContext context) {
    // No quest is considered here, because this level serves only to pick the version of the world
    // to load. The level that is played is chosen later by LevelToPlay.
    const auto firstLevel = FindLevel(context);
    const auto version = firstLevel ? std::optional(firstLevel->Version()) : std::nullopt;
    // Loading falls back to a default version when no level matches, while ApplyRotate and
    // OpenAsync get the empty optional and can tell the difference.
    co_await LoadWorldInstanceAsync(context.Current, version.value_or(ExpeditionLevelVersion{}));
    const WorldStore defaultStore = co_await _worldService->InflateAsync();
    // Even an expedition needs the saved world, as it is created from it.
    if (!defaultStore) throw InvalidOperationError("there is no saved world to play");
    if (_worldInstance->Versions) _worldInstance->Versions->ApplyRotate(version);
    BuildNavMeshImpl(context.Current);

    if (context.Type == WorldType::Temporary) {
        const auto level = LevelToPlay(context);
        _worldStore = co_await InflateExpeditionAsync(defaultStore->State(), level);
        // Must follow the assignment of _worldStore, which each stand is given on Initialize.
        InitExpeditionRewards(level);
    } else {
        _worldStore = co_await InflateCityAsync(defaultStore);
    }
    if (LogsWorlds()) Logger().Info("[Core]: Inflate: " + Serialize().AsStringUnsafe(_worldStore->State()));

    // Both services need the loaded world's render context before OpenAsync starts to show
    // anything.
    _renderService->ApplyRenderContext(_worldInstance->RenderContext());
    _cutscenesService->ApplyRenderContext(_worldInstance->RenderContext());
    co_await OpenAsync(context, version);
}

// With three stands and two offers, stands 0 and 1 get offers 0 and 1 and stand 2 is switched off.
// A null level counts as one without offers.
void CoreBehaviour::InitExpeditionRewards(const Shared<ExpeditionLevel>& level) {
    const List<Collectable> offers = level ? level->RewardedOffers : List<Collectable>::Empty();
    const auto& stands = _worldInstance->RewardedOffers;
    for (std::size_t i = 0; i < stands.size(); ++i) {
        if (!stands[i]) break;
        if (i >= offers.size()) {
            stands[i]->Owner().SetActive(false);
            continue;
        }
        stands[i]->Initialize(_worldStore, offers[static_cast<std::ptrdiff_t>(i)]);
    }
}

Task<> CoreBehaviour::LoadWorldInstanceAsync(LocalityType locality, ExpeditionLevelVersion version) {
    // Kept in the member before the checks, so OnDestroy disposes of it even when one of them
    // throws.
    _worldResource = co_await _worldService->LoadAsync(locality, version, &*_loadingService);
    if (!_worldResource->Template()) throw ContentError("the world \"" + _worldResource->Id() + "\" is missing");
    try {
        _worldInstance = _worldResource->Template().Instantiate<WorldBehaviour>();
    } catch (const Error&) {
        // A template that fails to instantiate is evicted before the error goes on to the caller.
        _worldResource->Evict();
        throw;
    }
}

void CoreBehaviour::BuildNavMeshImpl(LocalityType locality) {
    const auto box = std::ranges::find(_surfaceData, locality, &SurfaceData::Locality);
    // A locality without an entry keeps the size and centre the surface already has.
    if (box != _surfaceData.end()) {
        _surface->SetSize(box->Size);
        _surface->SetCenter(box->Center);
    }

    // A building's walls come and go, so they carve the mesh instead of being built into it.
    const auto buildings = _worldInstance->Owner().GetComponentsInChildren<BuildingBehaviour>(Inactive::Include);
    // The flag must be on for the whole of Build and off again afterwards. Inactive buildings are
    // included, so those shown later are treated the same way.
    for (const auto& building : buildings) building->SetActiveForNavMesh(true);
    _surface->Build();
    for (const auto& building : buildings) building->SetActiveForNavMesh(false);
}

Task<WorldStore> CoreBehaviour::InflateCityAsync(WorldStore defaultStore) {
    const Shared<World> world = defaultStore->State();
    // An already marked city keeps its store; applying the markers again would repeat work the
    // save already holds.
    if (Contains(world->LocalitiesMarked, world->Locality)) co_return defaultStore;
    const Shared<World> marked = co_await _worldService->ApplyMarkersAsync(Owner().Scene(), world);
    co_return co_await _worldService->InflateAsync(marked);
}

// The markers are applied every time, since the expedition's world has just been created. The
// result gets a store of its own, apart from the saved world's.
Task<WorldStore> CoreBehaviour::InflateExpeditionAsync(Shared<World> defaultWorld, Shared<ExpeditionLevel> level) {
    const Shared<World> world = co_await _worldService->CreateExpeditionAsync(defaultWorld, level);
    const Shared<World> marked = co_await _worldService->ApplyMarkersAsync(Owner().Scene(), world);
    co_return co_await _worldService->InflateAsync(marked);
}

Shared<ExpeditionLevel> CoreBehaviour::FindLevel(const WorldContext& context, const std::string* questId) const {
    return FirstOrDefault(CurrentParams()->Expeditions->Levels, [&](const auto& level) {
        // Several levels may share a locality and number and differ by quest. Without a quest id
        // the first of them is taken.
        return level->Locality == context.Current && level->Level == context.Level &&
               (!questId || level->ExpeditionQuestId == *questId);
    });
}

Shared<ExpeditionLevel> CoreBehaviour::LevelToPlay(const WorldContext& context) const {
    const RunningQuest quest = _expeditionsService->TryGetQuest(context.Current, context.Level);
    // The pointer refers into the local quest, which outlives the call. With no running quest the
    // search falls back to locality and level alone.
    return FindLevel(context, quest ? &quest.Index->Id : nullptr);
}

}  // namespace Borea
