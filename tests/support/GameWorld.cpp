/*
 * Prepares worlds for a test and reads the one being played. `RestartWith` edits copies of the
 * current world and user properties, has them stored and then kills and starts the game, so that
 * it comes up with the changes. `BuildEverything` and `Stand` edit a world builder such as the one
 * its callback receives.
 */
#include "base/Sequences.h"
#include "engine/scene/Scene.h"
#include "framework/storage/IBufferedStorageService.h"
#include "model/common/RecordChanges.h"
#include "model/user/IUserService.h"
#include "scene/core/CoreBehaviour.h"
#include "support/Game.h"
#include "world/IWorldService.h"

namespace Borea {

void BuildEverything(World::Builder& world) {
    world.Buildings = List<Building>(Map(world.Buildings, [](const Shared<Building>& building) {
        Building::Builder built{*building};
        built.State = building->Type == BuildingType::Bonfire ? BuildingState::Active : BuildingState::Idle;
        // Level 0 is raised to 1, while a building at level 3 keeps its level.
        built.Level = std::max(building->Level, 1);
        return built.Build();
    }));
}

Shared<Building> Standing(const std::string& id, BuildingType type, int level) {
    const BuildingState state = type == BuildingType::Bonfire ? BuildingState::Active : BuildingState::Idle;
    return Share(Building{.Id = id, .Type = type, .State = state, .Level = level});
}

void Stand(World::Builder& world, std::initializer_list<Shared<Building>> buildings) {
    for (const auto& building : buildings) {
        // Removing by id first makes this a replacement, so standing the same building twice
        // leaves one. For the id "mill", the sink "mill-sink" goes as well.
        world.Buildings = world.Buildings.Without(HasId(building->Id)).With(building);
        world.Sinks = world.Sinks.Without(HasId(building->Id + "-sink"));
    }
}

void Game::RestartWith(const std::function<void(World::Builder&)>& changeWorld,
                       const std::function<void(Properties::Builder&)>& changeProperties) {
    World::Builder world{*State()};
    if (changeWorld) changeWorld(world);
    auto& user = Resolve<IUserService>();
    Properties::Builder properties{*user.Latest()->Properties<Properties>()};
    if (changeProperties) changeProperties(properties);
    user.UpdateAsync(properties.Build()).Forget();

    // Subscribed last, so it replaces the running world that the core scene stores.
    auto& storage = Resolve<IBufferedStorageService>();
    // The callback refers to the local `world`, so the subscription must end before this method
    // returns. Disposing of it right after `Persist` also keeps later persists from writing the
    // prepared world again.
    const Subscription prepared =
        storage.PersistListener().Subscribe([&] { return Resolve<IWorldService>().PersistAsync(world.Build()); });
    storage.Persist();
    prepared.Dispose();
    Kill();
    Start();
}

bool Game::IsPlaying(WorldType type) const {
    // An exception while the state is read counts as not playing, so this can be asked while no
    // world is up.
    try {
        return State()->Type == type;
    } catch (const std::exception&) {
        return false;
    }
}

IStore<World>& Game::Store() const {
    // The last core found is reused for as long as it has a played store; after a restart the
    // search below finds the new one.
    if (_core && _core->PlayedStore()) return *_core->PlayedStore();
    for (const Ref<CoreBehaviour>& core : Scenes::FindComponents<CoreBehaviour>()) {
        if (core->PlayedStore()) {
            _core = core;
            return *core->PlayedStore();
        }
    }
    throw Error("no world is being played");
}

int Game::Held(CollectableType type) const {
    // Several entries of one type are added up, and none gives 0.
    return Sum(Filter(CombinedInventory(*State()), Where(&Collectable::Type, type)), &Collectable::Amount);
}

}  // namespace Borea
