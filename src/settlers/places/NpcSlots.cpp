/*
 * Finds a settler its place at a building, where a lower weight is nearer to the front. GetIndex
 * gives a newcomer a free place and moves one who already has a place up by one at most, so
 * repeated calls bring it forward step by step. These choices are written to the store at once,
 * whereas GetHiddenIndex and GetReservedIndex just look. A place is kept until it is exchanged or
 * ReleaseOccupiedPosition clears it.
 */
#include "settlers/places/NpcSlots.h"

#include "base/Sequences.h"
#include "model/actions/BuildingActions.h"
#include "model/actions/SettlerActions.h"
#include "model/common/RecordChanges.h"

namespace Borea {

namespace {

List<NpcIndex> Assigning(const List<NpcIndex>& slots, const Shared<NpcIndex>& slot, const std::string& npcId) {
    const auto isSlot = [&](const Shared<NpcIndex>& other) { return other == slot; };
    return Replacing(slots, isSlot, With(slot, &NpcIndex::NpcId, npcId));
}

}  // namespace

Shared<NpcIndex> NpcSlots::GetIndex(const std::string& buildingId) {
    const Shared<Building> building = _store.State()->FindBuilding(buildingId);
    if (!building) return nullptr;

    List<NpcIndex> slots = building->NpcIndices;
    if (!HasLine(building->Type)) slots = slots.Without([](const Shared<NpcIndex>& slot) { return slot->Weight > 0; });
    const Shared<NpcIndex> own = FirstOrDefault(slots, Where(&NpcIndex::NpcId, _npcId));
    // The result is null when the building is unknown or a newcomer finds nothing free.
    return own ? GetAvailableIndex(own, slots, building) : GetRandomIndex(slots, building);
}

// Any of the free places nearest to the front.
Shared<NpcIndex> NpcSlots::GetRandomIndex(const List<NpcIndex>& slots, const Shared<Building>& building) {
    // Places of negative weight are not handed out here.
    const auto free = Filter(slots, [](const auto& slot) { return slot->Weight >= 0 && slot->NpcId.empty(); });
    if (free.empty()) return nullptr;

    // With free places of weight 2, 2 and 3, one of the two with 2 is picked at random.
    const int front = MinBy(free, &NpcIndex::Weight)->Weight;
    const Shared<NpcIndex> picked = PickRandom(Filter(free, Where(&NpcIndex::Weight, front)));
    Store(building, Assigning(slots, picked, _npcId));
    return picked;
}

Shared<NpcIndex> NpcSlots::GetAvailableIndex(const Shared<NpcIndex>& own, const List<NpcIndex>& slots,
                                             const Shared<Building>& building) {
    // There is nothing ahead of weight 0, and places below it are not part of the line.
    if (own->Weight <= 0) return own;
    const Shared<NpcIndex> ahead = FirstOrDefault(slots, [&](const Shared<NpcIndex>& slot) {
        // The weight alone is not enough: a building can have several places of the same weight,
        // and the settler must stay in its own line.
        return slot->Weight == own->Weight - 1 && AreInLine(AsVector3(slot->Position), AsVector3(own->Position));
    });
    if (!ahead) return own;
    if (!ahead->NpcId.empty()) return TryOvertake(*own, *ahead) ? ahead : own;

    // Leaving the old place and taking the new one go into one update, so no state in between
    // shows the settler with two places or none.
    Store(building, Assigning(Assigning(slots, own, ""), ahead, _npcId));
    return ahead;
}

// One who is already in line swaps targets with the holder of the place ahead, if that one is still on the way.
bool NpcSlots::TryOvertake(const NpcIndex& own, const NpcIndex& ahead) {
    const Shared<World> world = _store.State();
    const Shared<Npc> self = world->FindNpc(_npcId);
    const Shared<Npc> holder = world->FindNpc(ahead.NpcId);
    // Someone who has not yet reached its own place may not overtake.
    if (own.Weight != self->CurrentLocationWeight) return false;
    // A holder whose current location is the same as the settler's has arrived and keeps its
    // place. One who is gone or in another locality has no target to swap.
    if (!holder || holder->Locality != world->Locality || holder->CurrentLocationId == self->CurrentLocationId)
        return false;

    _store.Dispatch(NpcUpdated{With(self, &Npc::NextLocationWeight, ahead.Weight)});
    // The holder is read again, since the state has changed, while self is still the record from
    // before the first update. If the settler was bound for 3 and the holder for 2, the settler
    // now gets 2 and the holder 3.
    _store.Dispatch(
        NpcUpdated{With(_store.State()->FindNpc(holder->Id), &Npc::NextLocationWeight, self->NextLocationWeight)});
    return true;
}

List<NpcIndex> NpcSlots::SlotsUnlessLocked(const std::string& buildingId) const {
    const Shared<Building> building = _store.State()->FindBuilding(buildingId);
    return building && building->State != BuildingState::Locked ? building->NpcIndices : nullptr;
}

Shared<NpcIndex> NpcSlots::GetHiddenIndex(const std::string& buildingId) const {
    // The place with the lowest weight, whether or not someone holds it.
    return MinBy(SlotsUnlessLocked(buildingId), &NpcIndex::Weight);
}

Shared<NpcIndex> NpcSlots::GetReservedIndex(const std::string& buildingId) const {
    return FirstOrDefault(SlotsUnlessLocked(buildingId), Where(&NpcIndex::Weight, ReservedWeight));
}

void NpcSlots::ReleaseOccupiedPosition(const std::string& buildingId) {
    const Shared<Building> building = _store.State()->FindBuilding(buildingId);
    // For an unknown building the blank record stands in, no place is found and nothing is stored.
    const Shared<NpcIndex> own = FirstOrDefault(OrBlank(building).NpcIndices, Where(&NpcIndex::NpcId, _npcId));
    if (own) Store(building, Assigning(building->NpcIndices, own, ""));
}

void NpcSlots::Store(const Shared<Building>& building, List<NpcIndex> slots) {
    // The action carries the whole building record, so the building passed in must be the current
    // one; an older one would bring back outdated values.
    _store.Dispatch(BuildingUpdated{With(building, &Building::NpcIndices, std::move(slots))});
}

}  // namespace Borea
