#pragma once

#include <string_view>

#include "support/Game.h"

namespace Borea {

/// Options whose configuration is the game's own with a JSON merge patch applied: objects join and lists replace.
/// The quest line is left out unless the patch brings one, so that no story gets in the way.
GameOptions Tuned(std::string_view patch = "{}");

/// Puts the amount into the inventory that keeps its kind, or takes a negative one out.
void Give(Game& game, CollectableType type, int amount);

/// A settler at work in a building.
struct Post {
    const char* Npc;
    NpcType Kind;
    const char* Building;
    BuildingType Type;
};

/// The building standing at its first level and worked, its settler thawed and at home in it.
void Staff(World::Builder& world, const Post& post);

}  // namespace Borea
