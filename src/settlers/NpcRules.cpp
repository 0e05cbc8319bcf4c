/*
 * Answers questions about settlers from a world and its configuration: which building one moves
 * into, what it appears to be doing, whether it may be shown, and what keeps it off the rope. The
 * functions hold no state, and all but SendAway leave their arguments unchanged. Most lookups go
 * through OrBlank, so a missing building or configuration row reads as a blank value and the
 * caller gets a plain answer. Several rules compare NpcState values by order, so reordering that
 * enum changes their results.
 */
#include "settlers/NpcRules.h"

#include "base/Sequences.h"
#include "model/common/RecordChanges.h"
#include "model/quests/JournalQuery.h"

namespace Borea {

namespace {

std::vector<Shared<Npc>> LocalNpcs(const World& world) {
    return Filter(world.Npc, Where(&Npc::Locality, world.Locality));
}

// Any state other than Locked counts, so a building need not be Active to be chosen.
std::vector<Shared<Building>> UnlockedBuildings(const World& world, BuildingType type) {
    return Filter(world.Buildings, [type](const Shared<Building>& building) {
        return building->Type == type && building->State != BuildingState::Locked;
    });
}

// Takes the first dormitory with a free bed, in the world's order. With MaxNpc at 4, three
// dwellers leave room and four do not. A dormitory without a configuration row for its exact id
// and level is passed over. SendAway replaces a settler's building, which frees its bed here.
Shared<Building> GetAvailableDormitory(const World& world, const ParamsWrapper& params) {
    const auto npcs = LocalNpcs(world);
    return FirstOrDefault(UnlockedBuildings(world, BuildingType::Dormitory), [&](const Shared<Building>& dormitory) {
        const auto level = FirstOrDefault(OrBlank(params.Buildings).Levels, [&](const Shared<BuildingLevel>& row) {
            return row->Id == dormitory->Id && row->Level == dormitory->Level;
        });
        const int dwellers = CountIf(npcs, [&](const Shared<Npc>& npc) { return BuildingIdOf(*npc) == dormitory->Id; });
        return level && dwellers < level->MaxNpc;
    });
}

/// The dogs pull once the whole team is in harness.
NpcAnimationState GetDogSledViewState(const World& world) {
    const Shared<Building> found = FirstBuildingOfType(world, BuildingType::DogSled);
    const Building& sled = OrBlank(found);
    const auto dogs = Filter(LocalNpcs(world), Where(&Npc::Type, NpcType::Dog));
    // Filled places are not enough: each local dog must also have the sled as its current
    // location, which a walk sets only at its end. One place with an empty NpcId, or one dog still
    // on its way, keeps the team Warming.
    const bool isHarnessed =
        !Any(sled.NpcIndices, Where(&NpcIndex::NpcId, "")) && All(dogs, Where(&Npc::CurrentLocationId, sled.Id));
    return isHarnessed ? NpcAnimationState::Working : NpcAnimationState::Warming;
}

NpcAnimationState StateByTheFire(const World& world) {
    return IsBonfireBurning(world) ? NpcAnimationState::Warming : NpcAnimationState::None;
}

// Applies once the settler's current location is its own building. Kinds without a case of their
// own work only while their factory has an active item, so one that is no factory worker gets
// None.
NpcAnimationState StateInOwnBuilding(const World& world, const Npc& npc) {
    switch (npc.Type) {
        case NpcType::Dog: return GetDogSledViewState(world);
        case NpcType::Smith:
        case NpcType::Huntress: return NpcAnimationState::Working;
        case NpcType::Shaman: return StateByTheFire(world);
        default: return IsFactoryProducing(world, npc) ? NpcAnimationState::Working : NpcAnimationState::None;
    }
}

}  // namespace

Shared<Building> FirstBuildingOfType(const World& world, BuildingType type) {
    return FirstOrDefault(world.Buildings, Where(&Building::Type, type));
}

std::string ConfiguredBuildingId(const ParamsWrapper& params, BuildingType type) {
    return OrBlank(FirstOrDefault(OrBlank(params.Buildings).Values, Where(&BuildingValue::BuildingType, type))).Id;
}

NpcEntry NpcEntryOf(const ParamsWrapper& params, NpcType type) {
    return OrBlank(FirstOrDefault(OrBlank(params.Npc).Entries, Where(&NpcEntry::Type, type)));
}

// The reference points into the settler's building or a blank one, so copy the id if it must
// outlive the record.
const std::string& BuildingIdOf(const Npc& npc) {
    return OrBlank(npc.Building).Id;
}

// Being hidden and having the exit as its own building together make NpcBehaviour::PickSlot give
// it the hidden slot there.
void SendAway(Npc& npc, const std::string& exitId) {
    npc.State = NpcState::Hidden;
    npc.Building = Share(BuildingIndex{.Id = exitId, .Floor = 1});
    npc.NextLocationId = exitId;
}

bool IsBonfireBurning(const World& world) {
    return OrBlank(FirstBuildingOfType(world, BuildingType::Bonfire)).State == BuildingState::Active;
}

bool BonfireHasRoom(const World& world, const ParamsWrapper& params) {
    const int level = OrBlank(FirstBuildingOfType(world, BuildingType::Bonfire)).Level;
    const auto row = FirstOrDefault(OrBlank(params.Bonfire).Levels, Where(&BonfireLevel::Level, level));
    // Strictly greater, since there must be room for one more: a count of 5 admits a settler when
    // 4 are available, but not when 5 are. A level without a row admits nobody.
    return row && row->NpcCount > static_cast<float>(AvailableNpcCount(world));
}

bool ShouldHideNpc(const World& world, const ParamsWrapper& params, NpcType type) {
    if (type != NpcType::Villager) return false;
    const auto rescued = Filter(LocalNpcs(world), [](const Shared<Npc>& npc) {
        return npc->Type == NpcType::Villager && npc->State > NpcState::Delivered;
    });
    const int shown = CountIf(rescued, [](const Shared<Npc>& npc) { return npc->State < NpcState::Hidden; });
    // The newcomer is included by the first + 1. With NpcAlivePercent at 0.5 and 5 villagers
    // rescued, the limit is floor(0.5 * 6 + 1) = 4, so the newcomer hides if 4 are already shown
    // and stays if 3 are. With none rescued the limit is floor(1.5) = 1, so the first villager is
    // shown.
    return shown >= FloorToInt(params.Values->Default->NpcAlivePercent * static_cast<float>(rescued.size() + 1) + 1);
}

bool TalkQuestActive(const Shared<Journal>& journal, const ParamsWrapper& params, const std::string& npcId) {
    if (!journal) return false;
    const Shared<QuestValue> quest = JournalQuery(journal, params).Quest();
    if (!quest || quest->ActionType != ActionType::Talk) return false;
    const auto partners = quest->TargetValueAs<NpcQuestValues>();
    return partners && partners->Contains(npcId);
}

bool ViewActive(const World& world, const Shared<Npc>& npc) {
    // No record, another locality or no building means visible; the building's state matters only
    // past this line.
    if (!npc || npc->Locality != LocalityType::Varada || BuildingIdOf(*npc).empty()) return true;
    const BuildingState state = OrBlank(world.FindBuilding(BuildingIdOf(*npc))).State;
    return state == BuildingState::Idle || state == BuildingState::Active;
}

bool IsFactoryProducing(const World& world, const Npc& worker) {
    if (!IsFactoryWorker(worker.Type)) return false;
    // A factory is found by the id of the worker's building, so the two must share it.
    const Shared<Factory> factory = FirstOrDefault(world.Factories, HasId(BuildingIdOf(worker)));
    return factory && factory->ActiveItem;
}

// The order of the checks decides. A Delivered settler counts as in the ice, so it shows Freezing
// even while it moves. By the fire both location ids must name the bonfire; one whose next place
// is already elsewhere gets None, as does one standing at the counter.
NpcAnimationState AnimationStateOf(const World& world, const Npc& npc, bool isMoving, const std::string& bonfireId) {
    if (npc.State == NpcState::Locked) return NpcAnimationState::Locking;
    if (IsInIce(npc.State)) return NpcAnimationState::Freezing;
    if (isMoving) return NpcAnimationState::Moving;
    if (npc.CurrentLocationId == BuildingIdOf(npc)) return StateInOwnBuilding(world, npc);
    if (npc.CurrentLocationId == bonfireId && npc.NextLocationId == bonfireId) return StateByTheFire(world);
    return NpcAnimationState::None;
}

Shared<Building> ChooseNpcBuilding(const World& world, const ParamsWrapper& params, NpcType type) {
    const BuildingType wanted = NpcEntryOf(params, type).BuildingType;
    if (wanted == BuildingType::None) return nullptr;
    if (wanted == BuildingType::Dormitory) return GetAvailableDormitory(world, params);
    // Unlike a dormitory, a workplace is not checked for how many already belong to it.
    return FirstOrDefault(UnlockedBuildings(world, wanted));
}

// Finds the first unlocked building that has a configured level above its own. At level 2 with
// rows up to 3 the answer is 3; a building at its top level is skipped in favour of the next, and
// 0 means that none can grow.
int RequiredBuildingLevel(const World& world, const ParamsWrapper& params, BuildingType type) {
    const auto rows = Filter(OrBlank(params.Buildings).Levels, Where(&BuildingLevel::Type, type));
    const auto growing = FirstOrDefault(UnlockedBuildings(world, type), [&](const Shared<Building>& building) {
        return Any(rows, [&](const auto& row) { return row->Id == building->Id && row->Level > building->Level; });
    });
    return growing ? growing->Level + 1 : 0;
}

int PickaxeLevelOf(const World& world) {
    return OrBlank(world.Character).ToolLevel(ToolType::Pickaxe);
}

// Reports the first obstacle in this order, so a settler lacking both pickaxe and price waits for
// the pickaxe. The rope is looked for among all the world's settlers, not just the local ones.
RopeWait RopeWaitOf(const World& world, const ParamsWrapper& params, NpcType type, int requiredPickaxeLevel) {
    if (PickaxeLevelOf(world) < requiredPickaxeLevel) return RopeWait::Pickaxe;
    const List<Collectable> price = NpcEntryOf(params, type).RequiredCollectables;
    if (!CompositeCollectable{InventorySafe(world, InventoryType::Character)}.Enough(price)) return RopeWait::Price;
    if (Any(world.Npc, Where(&Npc::State, NpcState::Roped))) return RopeWait::Rope;
    return RopeWait::Nothing;
}

}  // namespace Borea
