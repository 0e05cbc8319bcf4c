/*
 * Decides from the world state whether the expeditions sled can be used and whether its dogs are
 * all in place. World updates run a check that stores the enabled flag, waits a frame and then
 * sets either the idle or the working look. Once the sled is working, that flag is not cleared
 * here and later updates leave at once. The enabled flag also gates the expeditions panel, which
 * follows the building's trigger and opens the map overlay on a click.
 */
#include "buildings/dogsled/DogSledBehaviour.h"

#include "base/Sequences.h"
#include "buildings/core/BuildingBehaviour.h"
#include "buildings/effects/BuildingEffectsBehaviour.h"
#include "buildings/expeditions/ExpeditionsView.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Waits.h"
#include "expeditions/map/ExpeditionsOverlay.h"
#include "framework/overlays/IUiService.h"
#include "model/world/World.h"
#include "objects/triggers/BuildingUiTriggerBehaviour.h"
#include "presentation/render/IRenderService.h"
#include "settlers/NpcBehaviour.h"
#include "settlers/views/NpcAnimalBehaviour.h"
#include "settlers/views/NpcViewBehaviour.h"

namespace Borea {
namespace {

std::vector<Shared<Npc>> SledDogs(const World& world) {
    std::vector<Shared<Npc>> dogs;
    for (const Shared<Npc>& npc : world.Npc) {
        if (npc && npc->Type == NpcType::Dog && npc->Locality == world.Locality) dogs.push_back(npc);
    }
    return dogs;
}

}  // namespace

void DogSledBehaviour::Describe(Fields& field) {
    field.Optional("ropeOrigin", _ropeOrigin);
    field("expeditionsView", _expeditionsView);
    field.Optional("building", _building);
    field.Inject("_renderService", _renderService);
}

void DogSledBehaviour::OnInjectComplete() {
    if (!_building) _building = Owner().GetComponent<BuildingBehaviour>();
}

// Outside Home the dogs are not looked at. At Home an empty list must be refused by its own test,
// because all_of is true for no elements.
bool DogSledBehaviour::IsEnabledIn(const World& world, const std::string& buildingId) {
    const Shared<Building> building = world.FindBuilding(buildingId);
    if (!building || building->State <= BuildingState::Locked) return false;
    if (world.Locality != LocalityType::Home) return true;
    const auto dogs = SledDogs(world);
    return !dogs.empty() && std::ranges::all_of(dogs, [](const auto& dog) { return dog->State > NpcState::Delivered; });
}

void DogSledBehaviour::OnInitialized() {
    _expeditionsView->Initialize(AsStore());
    _expeditionsView->ClickListener().Subscribe(this, &DogSledBehaviour::OnExpeditionClick);
    if (_building && _building->UiTrigger()) {
        _building->UiTrigger()->TriggerEnterListener().Subscribe(this, [this] { OnTriggerChanged(true); });
        _building->UiTrigger()->TriggerExitListener().Subscribe(this, [this] { OnTriggerChanged(false); });
    }
    // Every world, changed or not: a dog that arrives changes only its own record.
    States().Subscribe(this, [this](const Shared<World>&) { OnValuesUpdated().Forget(); });
}

// Several runs can be waiting at the same time, since each world update starts one without
// awaiting it.
Task<> DogSledBehaviour::OnValuesUpdated() {
    if (_isWorking || !_building) co_return;
    const Shared<World> world = State();
    const Shared<Building> building = world->FindBuilding(_building->Id());
    if (!building) co_return;
    const auto dogs = SledDogs(*world);

    // Stored before the wait, so the trigger handler can already use it in this frame.
    _isEnabled = IsEnabledIn(*world, _building->Id());
    if (!_isEnabled) co_return;

    co_await NextFrame(DestroyToken());
    // Another run may have started the work during the wait; without this second test the ropes
    // would be laid twice.
    if (_isWorking) co_return;

    const bool allPlaced =
        std::ranges::all_of(building->NpcIndices, [](const auto& slot) { return !slot->NpcId.empty(); });
    // Set before the awaits below, so updates that arrive while the views are being found do not
    // start over. Without dogs, which can happen outside Home, the second condition holds by
    // itself and the slots alone decide.
    _isWorking =
        allPlaced && std::ranges::all_of(dogs, [&](const auto& dog) { return dog->CurrentLocationId == building->Id; });

    const Ref<BuildingEffectsBehaviour>& effects = _building->EffectsBehaviour();
    if (!_isWorking) {
        if (effects) effects->Idle();
        co_return;
    }
    for (const Shared<Npc>& dog : dogs) {
        const auto found = co_await _renderService->FindAsync(dog->Id, ObjectType::Npc);
        // The parity of the slot's weight picks the rope's flag: weight 3 gives false, weight 4
        // gives true, and a dog without a slot counts as 0, so true.
        const auto slot = FirstOrDefault(building->NpcIndices, Where(&NpcIndex::NpcId, dog->Id));
        const int weight = slot ? slot->Weight : 0;
        const auto settler = found.As<NpcBehaviour>();
        const auto visual =
            settler && settler->View() ? settler->View()->Owner().GetComponent<NpcAnimalBehaviour>() : nullptr;
        if (visual && _ropeOrigin) visual->RenderRope(_ropeOrigin, weight % 2 == 0);
    }
    if (effects) effects->Work();
}

void DogSledBehaviour::OnTriggerChanged(bool isInside) {
    if (_isEnabled) _expeditionsView->SetActive(isInside);
}

Task<> DogSledBehaviour::OnExpeditionClick() {
    co_await Ui().OpenOverlayAsync<ExpeditionsOverlay>(AsStore());
}

}  // namespace Borea
