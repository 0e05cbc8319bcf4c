#pragma once

#include <string>

#include "model/params/ParamsWrapper.h"
#include "model/world/World.h"
#include "settlers/views/NpcAnimationState.h"

// What the world and the configuration say about a settler, without a scene.

namespace Borea {

constexpr bool IsInIce(NpcState state) {
    return state >= NpcState::Frozen && state <= NpcState::Delivered;
}

/// The first building of the type, or none.
Shared<Building> FirstBuildingOfType(const World& world, BuildingType type);
/// The id that the configuration gives the first building of the type; empty without one.
std::string ConfiguredBuildingId(const ParamsWrapper& params, BuildingType type);
/// A blank entry for a kind that has none.
NpcEntry NpcEntryOf(const ParamsWrapper& params, NpcType type);
/// Empty for a settler without a building.
const std::string& BuildingIdOf(const Npc& npc);
/// Hides the settler, which walks to that building and vanishes there.
void SendAway(Npc& npc, const std::string& exitId);

bool IsBonfireBurning(const World& world);
/// Whether the bonfire's level supports one more settler.
bool BonfireHasRoom(const World& world, const ParamsWrapper& params);
/// Whether a thawed settler would be one villager more than the town shows.
bool ShouldHideNpc(const World& world, const ParamsWrapper& params, NpcType type);

/// What a settler in the ice still waits for before it takes the rope, the character's sight of it aside.
enum class RopeWait {
    Nothing,
    /// A pickaxe of the level that breaks its ice.
    Pickaxe,
    /// The rope's price, carried.
    Price,
    /// The one on the rope now brought to the fire.
    Rope,
};
RopeWait RopeWaitOf(const World& world, const ParamsWrapper& params, NpcType type, int requiredPickaxeLevel);
int PickaxeLevelOf(const World& world);

/// Whether the active quest is to talk to this settler.
bool TalkQuestActive(const Shared<Journal>& journal, const ParamsWrapper& params, const std::string& npcId);
/// In Varada a settler is seen only while its building is open.
bool ViewActive(const World& world, const Shared<Npc>& npc);
bool IsFactoryProducing(const World& world, const Npc& worker);
NpcAnimationState AnimationStateOf(const World& world, const Npc& npc, bool isMoving, const std::string& bonfireId);

/// The workplace, or the dormitory with a free bed, that a settler of the kind moves into; or none.
Shared<Building> ChooseNpcBuilding(const World& world, const ParamsWrapper& params, NpcType type);
/// The level that a building of the type must reach to take one more settler; 0 when one has to be built.
int RequiredBuildingLevel(const World& world, const ParamsWrapper& params, BuildingType type);

}  // namespace Borea
