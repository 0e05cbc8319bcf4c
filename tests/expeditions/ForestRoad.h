#pragma once

#include <string>

#include "base/Sequences.h"
#include "model/world/World.h"
#include "support/Game.h"
#include "world/IExpeditionsService.h"

namespace Borea {

/// The town's sled built and its dog rescued, so that the party can set out.
inline void ReadySledAndDog(World::Builder& world) {
    world.Buildings =
        world.Buildings.Without(Where(&Building::Id, std::string("dogsled")))
            .With(Share(
                Building{.Id = "dogsled", .Type = BuildingType::DogSled, .State = BuildingState::Idle, .Level = 1}));
    Npc dog{.Id = "dog-1", .Type = NpcType::Dog, .State = NpcState::Idle, .Locality = LocalityType::Home};
    world.Npc = world.Npc.Without(Where(&Npc::Id, std::string("dog-1"))).With(Share(dog));
}

/// The steaming forest open, at its first level.
inline void OpenForestAtItsFirstLevel(Game& game) {
    auto& expeditions = game.Resolve<IExpeditionsService>();
    expeditions.UnlockAsync(LocalityType::ForestSteams).Forget();
    expeditions.LevelUnlockAsync(LocalityType::ForestSteams, 1).Forget();
    game.Step();
}

/// The forest at its second level, the mines open and the forest's glade quest on the map: the expedition screens with
/// something on each of their pages.
inline void OpenTheExpeditionsMap(Game& game) {
    game.RestartWith(ReadySledAndDog);
    OpenForestAtItsFirstLevel(game);
    auto& expeditions = game.Resolve<IExpeditionsService>();
    expeditions.LevelUnlockAsync(LocalityType::ForestSteams, 2).Forget();
    expeditions.UnlockAsync(LocalityType::AbandonedMines).Forget();
    expeditions.QuestUnlockAsync("forest-glade").Forget();
    game.Step();
}

}  // namespace Borea
