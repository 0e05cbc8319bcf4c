/*
 * Loads places, builds and merges worlds, and wraps worlds in stores. Persisted worlds form one
 * list, which is read afresh from the storage whenever it is needed. Creating a world, applying
 * markers or applying results only returns a world; the caller has to pass it to PersistAsync to
 * keep it or to InflateAsync to get a store. Stores are made by StoreFor, which first restarts
 * timers that lie in the future.
 */
#include "world/DefaultWorldService.h"

#include "base/Guid.h"
#include "base/RecordJson.h"
#include "engine/platform/PlatformFacts.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scene.h"
#include "framework/params/IParamsService.h"
#include "framework/storage/IStorageService.h"
#include "model/analytics/CommerceEvents.h"
#include "model/analytics/ProgressEvents.h"
#include "model/common/RecordChanges.h"
#include "model/logger/ILoggerService.h"
#include "model/params/ParamsWrapper.h"
#include "model/world/TimerStamps.h"
#include "model/world/WorldsWrapper.h"
#include "world/ExpeditionWorlds.h"
#include "world/loading/ResourcesWorldLoader.h"
#include "world/loading/UrlWorldLoader.h"
#include "world/markers/WorldMarkers.h"
#include "world/store/DefaultWorldStore.h"
#include "world/time/IVirtualTimeService.h"

namespace Borea {
namespace {

// The default values must be present in the params. Energy starts at its configured maximum, and a
// missing energy entry falls back to a blank one.
List<Collectable> StartingCurrencies(const ParamsWrapper& params) {
    const BaseValuesWrapper& values = *params.Values->Default;
    const auto energy =
        FirstOrDefault(OrBlank(params.Collectables).Values, Where(&CollectableValue::Type, CollectableType::Energy));
    return {Collectable::Of(CollectableType::Soft, values.BootstrapSoftValue),
            Collectable::Of(CollectableType::Hard, values.BootstrapHardValue),
            Collectable::Of(CollectableType::Energy, OrBlank(energy).MaxAmount)};
}

}  // namespace

Task<std::shared_ptr<WorldResource>> DefaultWorldService::LoadAsync(LocalityType locality,
                                                                    ExpeditionLevelVersion version,
                                                                    IProgressSink* progress) {
    // Home always comes from the resources, and in the editor so does every other locality.
    if (App().Instance<PlatformFacts>().IsEditor || locality == LocalityType::Home) {
        ResourcesWorldLoader loader{*this};
        // Awaited here and not handed on as a task, because the loader lives in this coroutine's
        // frame and must outlast the load.
        co_return co_await loader.LoadAsync(locality, version, progress);
    }
    UrlWorldLoader loader{_logger, _params, _environment};
    co_return co_await loader.LoadAsync(locality, version, progress);
}

Task<Shared<World>> DefaultWorldService::CreateDefaultAsync() {
    const auto params = _params.Current<ParamsWrapper>();
    const Shared<QuestValue> firstQuest = FirstOrDefault(OrBlank(params->Progress).Quests);
    // Without any quest in the params this is the id of a blank quest.
    const std::string& questId = OrBlank(firstQuest).Id;

    World::Builder world;
    world.Id = Guid::NewGuid().ToString();
    world.Locality = LocalityType::Home;
    world.CreatedAt = _time.Current();
    world.LocalitiesMarked = List<LocalityType>::Empty();
    world.Collectables = StartingCurrencies(*params);
    // The lists are empty and not absent, a difference that List shows through IsPresent.
    world.Character = Share(Character{.Collectables = List<Collectable>::Empty(),
                                      .Tools = List<Tool>::Empty(),
                                      .Enemies = List<EnemyIndex>::Empty()});
    world.Journal = Share(Journal{JournalState::Start, questId});
    world.Hunger = Share(Hunger{});
    world.Counter = Share(Counter{});

    // The player owned nothing before, hence the empty inventory.
    ReportReceived(world.Collectables, ResourceSourceType::Default, List<Collectable>::Empty(), questId);
    // The first quest is reported with index 0, and -1 means that the params hold no quest.
    _analytics.Event(LevelStarted{questId, firstQuest ? 0 : -1});
    co_return world.Build();
}

Task<Shared<World>> DefaultWorldService::CreateExpeditionAsync(Shared<World> defaultWorld,
                                                               Shared<ExpeditionLevel> level) {
    co_return ExpeditionWorldFrom(*defaultWorld, *level, *_params.Current<ParamsWrapper>(), _time.Current());
}

Task<Shared<World>> DefaultWorldService::ApplyMarkersAsync(Ref<Scene> scene, Shared<World> world) {
    // ReadMarkers collects what the scene holds and MergeMarked joins it to the world; nothing is
    // stored here.
    co_return MergeMarked(*world, *ReadMarkers(*scene, world->Locality, *_params.Current<ParamsWrapper>(), _logger));
}

Task<Shared<World>> DefaultWorldService::ApplyResultsAsync(Shared<World> defaultWorld, Shared<World> expeditionWorld) {
    const Shared<World> merged =
        WithExpeditionResults(*defaultWorld, *expeditionWorld, *_params.Current<ParamsWrapper>());
    // The inventory is that of the home world before the merge, so the events show what the player
    // had when the items came in.
    ReportReceived(expeditionWorld->Character->Collectables, ResourceSourceType::Expedition,
                   CombinedInventory(*defaultWorld).Collectables(), expeditionWorld->Journal->ActiveQuestId);
    co_return merged;
}

Task<WorldStore> DefaultWorldService::InflateAsync(std::string id) {
    const List<World> worlds = PlayedWorlds::StoredIn(_storage);
    // An empty id selects the played world. An id that is not stored yields no world and so a null
    // store, unlike in GetStoreAsync.
    co_return co_await InflateAsync(id.empty() ? PlayedWorlds::Played(worlds) : FirstOrDefault(worlds, HasId(id)));
}

Task<WorldStore> DefaultWorldService::InflateAsync(Shared<World> world) {
    // A null world also clears the latest store, so that LatestInflateUnsafe does not go on
    // returning the former one.
    _latestInflate = world ? StoreFor(world) : nullptr;
    co_return _latestInflate;
}

// Falls back to the played world for an unknown id, and leaves the latest inflated store as it
// was.
Task<WorldStore> DefaultWorldService::GetStoreAsync(std::string id) {
    const List<World> worlds = PlayedWorlds::StoredIn(_storage);
    co_return StoreFor(FirstOr(worlds, HasId(id), PlayedWorlds::Played(worlds)));
}

// Writes the whole list back with this world in place of the one with its id. With worlds 1 and 2
// stored, persisting a changed 2 still leaves two entries, while persisting 3 makes three.
Task<> DefaultWorldService::PersistAsync(Shared<World> world) {
    const List<World> worlds = PlayedWorlds::StoredIn(_storage);
    co_await _storage.SetOneAsync(Key, Share(WorldsWrapper{ReplacingOrAdding(worlds, HasId(world->Id), world)}));
}

WorldStore DefaultWorldService::StoreFor(Shared<World> world) const {
    // A timer started while the clock ran ahead would otherwise run until the clock caught up with it.
    const DateTime now = _time.Current();
    // The world may be null here, as GetStoreAsync can find none.
    if (world && PastStamps::AnyAhead(*world, now)) {
        _logger.Warning("[World]: Timers of the world were started after the present time; they start again now.");
        // Only the world inside the new store is corrected; the stored list changes when that
        // world is next persisted.
        world = PastStamps::Of(world, now);
    }
    return std::make_shared<DefaultWorldStore>(std::move(world), _logger, _serialize, _analytics, _params, _user);
}

// Sends one event for each item with a positive amount; zero amounts, such as an unset starting
// currency, are passed over.
void DefaultWorldService::ReportReceived(const List<Collectable>& items, ResourceSourceType source,
                                         const List<Collectable>& inventory, const std::string& questId) const {
    for (const auto& item : items) {
        if (item->Amount > 0) _analytics.Event(ResourceReceived{item, source, inventory, questId, nullptr});
    }
}

}  // namespace Borea
