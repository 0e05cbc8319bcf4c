/*
 * Turns the choice of a building into a walk and keeps the settler's record in step with it.
 * MoveTo picks a slot, writes the destination into the record and starts the walk; once the
 * settler has arrived and turned, MoveEnds makes that destination the current location.
 * NextLocationId and CurrentLocationId therefore differ while it is on its way between buildings.
 * MoveTo and its helpers dereference Record(), so the world must hold the settler's record before
 * they run.
 */
#include "base/Random.h"
#include "engine/scene/Waits.h"
#include "framework/params/IParamsService.h"
#include "model/user/IUserService.h"
#include "model/user/Properties.h"
#include "settlers/NpcBehaviour.h"
#include "settlers/NpcRules.h"
#include "settlers/places/NpcMovementBehaviour.h"
#include "settlers/places/NpcSlots.h"

// Where a settler lives, and its walks between its building, the bonfire and the counter.

namespace Borea {

namespace {

/// Seconds that a villager stays in one place.
constexpr float VillagerMinDelay = 5;
constexpr float VillagerMaxDelay = 15;

}  // namespace

void NpcBehaviour::UpdateBuildingId() {
    const Shared<Building> building = ChooseNpcBuilding(*State(), *Params().Current<ParamsWrapper>(), _type);
    if (!building) return;
    ChangeRecord([&](Npc& record) { record.Building = Share(BuildingIndex{.Id = building->Id, .Floor = 1}); });
    MoveTo(building->Id);
}

void NpcBehaviour::UpdateLocationIds() {
    if (IsManualControl(_type)) return;
    if (Record()->CurrentLocationId.empty())
        ChangeRecord([this](Npc& record) { record.CurrentLocationId = _bonfireId; });
    if (!Record()->NextLocationId.empty()) return;

    const std::string target = HomeId(*Record());
    // Written before the walk is tried, because MoveTo changes nothing when it gets no slot; the
    // settler then still has a destination.
    ChangeRecord([&](Npc& record) { record.NextLocationId = target; });
    MoveTo(target);
}

// One who has no building lives by the bonfire.
std::string NpcBehaviour::HomeId(const Npc& npc) const {
    return BuildingIdOf(npc).empty() ? _bonfireId : BuildingIdOf(npc);
}

void NpcBehaviour::MoveTo(const std::string& buildingId) {
    const Shared<NpcIndex> slot = PickSlot(buildingId);
    if (!slot || IsStandingIn(buildingId, *slot)) return;

    ChangeRecord([&](Npc& record) {
        record.NextLocationId = buildingId;
        record.NextLocationWeight = slot->Weight;
    });
    // A copy, since Record() returns a temporary pointer that may be the last to hold that record.
    const std::string from = Record()->CurrentLocationId;
    // The old place is freed on setting out; a change of slot within one building releases nothing
    // here.
    if (from != buildingId) NpcSlots(*this, _id).ReleaseOccupiedPosition(from);
    if (!_movementBehaviour->Moving()) _refreshSortingOrderSubject.OnNext();
    GoToSlotAsync(buildingId, slot).Forget();
}

Shared<NpcIndex> NpcBehaviour::PickSlot(const std::string& buildingId) {
    NpcSlots slots(*this, _id);
    if (_type == NpcType::Shaman && State()->Locality == LocalityType::Home) return slots.GetReservedIndex(buildingId);
    const Shared<Npc> npc = Record();
    // SendAway makes the exit the settler's own building, so a hidden settler gets the hidden slot
    // there and an ordinary slot elsewhere.
    if (npc->State == NpcState::Hidden && BuildingIdOf(*npc) == buildingId) return slots.GetHiddenIndex(buildingId);
    return slots.GetIndex(buildingId);
}

// Height is ignored: 0.05 away on the ground counts as standing there, 0.06 does not. An idle
// settler whose two location ids differ does not count even when close enough, because it still
// needs a walk whose end calls MoveEnds and updates CurrentLocationId.
bool NpcBehaviour::IsStandingIn(const std::string& buildingId, const NpcIndex& slot) const {
    const Shared<Npc> npc = Record();
    return (_movementBehaviour->Moving() || npc->CurrentLocationId == npc->NextLocationId) &&
           npc->NextLocationId == buildingId && npc->NextLocationWeight == slot.Weight &&
           Distance(Owner().Position().WithY(0), AsVector3Flat(slot.Position)) <= TargetMinDistance;
}

// Both parameters are taken by value, as MoveTo forgets the task and may return before the walk
// ends. The nested callbacks copy them again for the same reason.
Task<> NpcBehaviour::GoToSlotAsync(std::string buildingId, Shared<NpcIndex> slot) {
    const CancellationToken token = _walk.Restart();
    const auto onArrival = [this, buildingId, slot] {
        _movementBehaviour->TurnTo(AsQuaternion(slot->Rotation)).OnComplete([this, buildingId, slot] {
            MoveEnds(buildingId, slot->Weight);
        });
    };

    // A player's first customers appear at the counter at once, so that the lesson about hunger need not wait.
    Properties::Builder properties{*User().Latest()->Properties<Properties>()};
    const int instantCount = Params().Current<ParamsWrapper>()->Values->Default->HungryNpcCount;
    // With HungryNpcCount at 3, moves to the counter made at counts 0, 1 and 2 are immediate, and
    // from 3 on the settler walks.
    if (buildingId == _counterId && properties.NpcImmediately < instantCount) {
        _movementBehaviour->MoveToImmediately(AsVector3(slot->Position), true, onArrival);
        ++properties.NpcImmediately;
        co_await User().UpdateAsync(properties.Build());
    } else {
        co_await _movementBehaviour->MoveToAsync(AsVector3(slot->Position), token, onArrival);
    }
}

// The location is stored first, so that the sorting listeners and the view update that follow can
// read the new place from the record.
void NpcBehaviour::MoveEnds(const std::string& buildingId, int weight) {
    ChangeRecord([&](Npc& record) {
        record.CurrentLocationId = buildingId;
        record.CurrentLocationWeight = weight;
    });
    _refreshSortingOrderSubject.OnNext();
    UpdatePosition();
    OnUpdateViewState();
    if (_type == NpcType::Villager) RestartVillagerTimer();
}

void NpcBehaviour::UpdatePosition() {
    ChangeRecord([this](Npc& record) { StorePose(record); });
}

void NpcBehaviour::RestartVillagerTimer() {
    // Dropping the pending timer leaves one change of place outstanding, however often walks end.
    if (_nextBuildingTimer) _nextBuildingTimer->Dispose();
    _nextBuildingTimer = Timer(SharedRandom::Range(VillagerMinDelay, VillagerMaxDelay))
                             .Subscribe(this, &NpcBehaviour::ToggleNextLocation);
}

// From the bonfire the next place is the settler's building; from anywhere else it is the bonfire.
// This writes the destination alone and starts no walk. A settler with an order stays where it is.
void NpcBehaviour::ToggleNextLocation() {
    const Shared<Npc> npc = Record();
    if (!npc || npc->Order || BuildingIdOf(*npc).empty()) return;
    ChangeRecord([this](Npc& record) {
        record.NextLocationId = record.CurrentLocationId == _bonfireId ? BuildingIdOf(record) : _bonfireId;
    });
}

}  // namespace Borea
