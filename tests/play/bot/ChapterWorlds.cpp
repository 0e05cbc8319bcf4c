#include "play/bot/ChapterWorlds.h"

#include "model/common/RecordChanges.h"
#include "world/IExpeditionsService.h"

namespace Borea {
namespace {

/// The settlers thawed and about at Home.
void Thaw(World::Builder& world, std::initializer_list<std::pair<const char*, NpcType>> people, Point3 at = {}) {
    for (const auto& [id, type] : people) {
        world.Npc = world.Npc.Without(HasId(id)).With(Share(
            Npc{.Id = id, .Type = type, .State = NpcState::Idle, .Locality = LocalityType::Home, .Position = at}));
    }
}

/// The character with the shovel, the bow, the sickle and the pickaxe at that level, carrying that.
void Equip(World::Builder& world, int pickaxe, decltype(Character::Builder::Collectables) carried) {
    Character::Builder character{*world.Character};
    character.Tools = {Share(Tool{ToolType::Shovel, 1}), Share(Tool{ToolType::Pickaxe, pickaxe}),
                       Share(Tool{ToolType::Bow, 1}), Share(Tool{ToolType::Sickle, 1})};
    character.Collectables = std::move(carried);
    world.Character = character.Build();
}

}  // namespace

/// The town as the first chapter leaves it: the fire at its third level, the workshops and the sled standing, the
/// people thawed, the tools made.
void WhatTheFirstChapterLeaves(World::Builder& world) {
    Stand(world, {Standing("bonfire", BuildingType::Bonfire, 3), Standing("smithy", BuildingType::Smithy),
                  Standing("dormitory-1", BuildingType::Dormitory, 2),
                  Standing("hunters-lodge", BuildingType::HuntersLodge), Standing("counter", BuildingType::Counter),
                  Standing("sawmill", BuildingType::Sawmill), Standing("corn-emitter", BuildingType::CornEmitter),
                  Standing("trading-post", BuildingType::TradingPost), Standing("dogsled", BuildingType::DogSled)});
    Thaw(world, {{"smith", NpcType::Smith},
                 {"villager-1", NpcType::Villager},
                 {"villager-2", NpcType::Villager},
                 {"villager-3", NpcType::Villager},
                 {"huntress", NpcType::Huntress},
                 {"woodcutter", NpcType::Woodcutter},
                 {"trader", NpcType::Trader}});
    world.Hunger = Share(Hunger{.Enabled = true, .Value = 1});
    Equip(world, 2,
          {Collectable::Of(CollectableType::Soft, 120), Collectable::Of(CollectableType::Wood, 40),
           Collectable::Of(CollectableType::Stone, 30), Collectable::Of(CollectableType::Plank, 12),
           Collectable::Of(CollectableType::Rope, 1)});
}

/// The town as the second chapter leaves it when the smith sends the sled to the robbers' camp: the road's first
/// workshops and the bridge built, the fire at its fourth level, the roof mended after the blizzard, the shaman's brew
/// drunk (so nobody is sick), and the pickaxe at its third level; the forge, the kitchen and the mine still to come.
/// What the character carries is what the pickaxe and the roof left of the chapter's goods.
void WhatTheSecondChapterLeavesAtTheCamp(World::Builder& world) {
    WhatTheFirstChapterLeaves(world);
    Stand(world, {Standing("bonfire", BuildingType::Bonfire, 4), Standing("rope-factory", BuildingType::RopeFactory),
                  Standing("stonework", BuildingType::Stonework), Standing("bridge", BuildingType::Bridge),
                  Standing("smelter", BuildingType::Smelter)});
    // Those whom the chapter thawed so far; the others still wait in the ice about the town.
    Thaw(world,
         {{"dog-1", NpcType::Dog},
          {"rope-weaver", NpcType::RopeWeaver},
          {"stonemason", NpcType::Stonemason},
          {"potter", NpcType::Potter},
          {"shaman", NpcType::Shaman}},
         {2.5f, 0, -3.5f});
    Equip(world, 3,
          {Collectable::Of(CollectableType::Soft, 250), Collectable::Of(CollectableType::Wood, 12),
           Collectable::Of(CollectableType::Stone, 8), Collectable::Of(CollectableType::Plank, 2)});
}

/// The town as the second chapter leaves it: the workshops of the road built, the fire at its fourth level, the
/// workers of the road thawed, the pickaxe at its third level.
void WhatTheSecondChapterLeaves(World::Builder& world) {
    WhatTheSecondChapterLeavesAtTheCamp(world);
    Stand(world, {Standing("forge", BuildingType::Forge), Standing("kitchen", BuildingType::Kitchen),
                  Standing("mine", BuildingType::Mine)});
    // And the two whom the robbers caged.
    Thaw(world, {{"nailer", NpcType::Nailer}, {"cook", NpcType::Cook}}, {2.5f, 0, -3.5f});
    Equip(world, 3,
          {Collectable::Of(CollectableType::Soft, 200), Collectable::Of(CollectableType::Wood, 40),
           Collectable::Of(CollectableType::Stone, 20), Collectable::Of(CollectableType::Rope, 4),
           Collectable::Of(CollectableType::Plank, 4)});
}

/// The sled's map with those localities open and that many of their levels played through.
void PlayThrough(Game& game, std::initializer_list<std::pair<LocalityType, int>> localities) {
    auto& expeditions = game.Resolve<IExpeditionsService>();
    const auto finish = [&](Task<> write) {
        while (!write.IsCompleted()) game.Step();
    };
    for (const auto& [locality, levels] : localities) {
        finish(expeditions.UnlockAsync(locality));
        for (int level = 1; level <= levels; ++level) finish(expeditions.LevelCompletedAsync(locality, level));
    }
}

/// The sled's map as the second chapter leaves it: its five localities open and played through.
void OpenTheSecondChaptersMap(Game& game) {
    PlayThrough(game, {{LocalityType::ForestSteams, 3},
                       {LocalityType::AbandonedMines, 3},
                       {LocalityType::MountainPass, 3},
                       {LocalityType::MountainCamp, 3},
                       {LocalityType::Mines, 1}});
}

}  // namespace Borea
