#include <gmock/gmock.h>

#include <chrono>
#include <iostream>

#include "model/common/RecordChanges.h"
#include "play/bot/WholeGame.h"

namespace Borea {
namespace {

/// Says how long the test took on the clock of the wall.
struct WallClock {
    std::chrono::steady_clock::time_point Start = std::chrono::steady_clock::now();
    ~WallClock() {
        const auto wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
        std::cout << Format("Played in {0} of wall time\n", ClockText(wall));
    }
};

TEST(Whole, ANewGameIsPlayedToTheEndOfTheQuestLineByInputAlone) {
    const WallClock wall;
    WholeGame whole;
    whole.Play();
    whole.Summarize();
    whole.ExpectInOrderToTheEnd();
}

Shared<Building> Standing(const std::string& id, BuildingType type, int level = 1) {
    const BuildingState state = type == BuildingType::Bonfire ? BuildingState::Active : BuildingState::Idle;
    return Share(Building{.Id = id, .Type = type, .State = state, .Level = level});
}

/// The town as the first chapter leaves it: the fire at its third level, the workshops and the sled standing, the
/// people thawed, the tools made.
void WhatTheFirstChapterLeaves(World::Builder& world) {
    for (const auto& building :
         {Standing("bonfire", BuildingType::Bonfire, 3), Standing("smithy", BuildingType::Smithy),
          Standing("dormitory-1", BuildingType::Dormitory, 2), Standing("hunters-lodge", BuildingType::HuntersLodge),
          Standing("counter", BuildingType::Counter), Standing("sawmill", BuildingType::Sawmill),
          Standing("corn-emitter", BuildingType::CornEmitter), Standing("trading-post", BuildingType::TradingPost),
          Standing("dogsled", BuildingType::DogSled)}) {
        world.Buildings = world.Buildings.Without(HasId(building->Id)).With(building);
        world.Sinks = world.Sinks.Without(HasId(building->Id + "-sink"));
    }
    for (const auto& [id, type] : {std::pair{"smith", NpcType::Smith},
                                   {"villager-1", NpcType::Villager},
                                   {"villager-2", NpcType::Villager},
                                   {"villager-3", NpcType::Villager},
                                   {"huntress", NpcType::Huntress},
                                   {"woodcutter", NpcType::Woodcutter},
                                   {"trader", NpcType::Trader}}) {
        world.Npc = world.Npc.Without(HasId(id)).With(
            Share(Npc{.Id = id, .Type = type, .State = NpcState::Idle, .Locality = LocalityType::Home}));
    }
    world.Hunger = Share(Hunger{.Enabled = true, .Value = 1});
    Character::Builder character{*world.Character};
    character.Tools = {Share(Tool{ToolType::Shovel, 1}), Share(Tool{ToolType::Pickaxe, 2}),
                       Share(Tool{ToolType::Bow, 1}), Share(Tool{ToolType::Sickle, 1})};
    character.Collectables = {Collectable::Of(CollectableType::Soft, 120), Collectable::Of(CollectableType::Wood, 40),
                              Collectable::Of(CollectableType::Stone, 30), Collectable::Of(CollectableType::Plank, 12),
                              Collectable::Of(CollectableType::Rope, 1)};
    world.Character = character.Build();
}

/// The line from the sled dog on, in the town that the first chapter leaves.
TEST(Whole, TheLineFromTheSledDogIsPlayedToItsEndByInputAlone) {
    const WallClock wall;
    WholeGame whole;
    whole.PlayFrom("rescue-dog", WhatTheFirstChapterLeaves);
    whole.Summarize();
    whole.ExpectInOrderToTheEnd();
}

}  // namespace
}  // namespace Borea
