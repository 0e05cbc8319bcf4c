/*
 * Links a button to a building's entrance trigger and to its state in the world. Entering and
 * leaving the trigger show and hide the button, as long as the building's record has reported a
 * state above locked, and a click opens the collections on top of the stack with this object's
 * store.
 */
#include "activities/collections/ArchaeologicalTentBehaviour.h"

#include "activities/collections/CollectionsOverlay.h"
#include "buildings/core/BuildingBehaviour.h"
#include "buildings/views/ArchaeologicalTentView.h"
#include "engine/scene/Fields.h"
#include "framework/overlays/IUiService.h"
#include "model/world/World.h"
#include "model/world/WorldSelectors.h"
#include "objects/triggers/BuildingUiTriggerBehaviour.h"

namespace Borea {

void ArchaeologicalTentBehaviour::Describe(Fields& field) {
    StoreBehaviour::Describe(field);
    field("buttonView", _buttonView);
    field.Optional("building", _building);
}

void ArchaeologicalTentBehaviour::OnInjectComplete() {
    // A building set in the fields wins over the one on the same object. OnInitialized repeats the
    // lookup, so neither method relies on the other having run.
    if (!_building) _building = Owner().GetComponent<BuildingBehaviour>();
    if (const auto& trigger = _building->UiTrigger()) {
        trigger->TriggerEnterListener().Subscribe(this, &ArchaeologicalTentBehaviour::OnUiTriggerEnter);
        trigger->TriggerExitListener().Subscribe(this, &ArchaeologicalTentBehaviour::OnUiTriggerExit);
    }
    _buttonView->ClickListener().Subscribe(this, &ArchaeologicalTentBehaviour::OnButtonClick);
}

void ArchaeologicalTentBehaviour::OnInitialized() {
    if (!_building) _building = Owner().GetComponent<BuildingBehaviour>();
    const std::string id = _building->Id();
    Observe(BuildingRecord(id)).Subscribe(this, &ArchaeologicalTentBehaviour::OnBuildingUpdated);
}

// A tent that opens while the character is at it shows its button only at the next visit.
void ArchaeologicalTentBehaviour::OnBuildingUpdated(const Shared<Building>& building) {
    // A null record leaves the flag as it was. The comparison relies on the enum's order: whatever
    // is declared after Locked counts as unlocked.
    if (building) _buildingUnlocked = building->State > BuildingState::Locked;
}

void ArchaeologicalTentBehaviour::OnUiTriggerEnter() {
    if (_buildingUnlocked) _buttonView->SetActive(true);
}

void ArchaeologicalTentBehaviour::OnUiTriggerExit() {
    if (_buildingUnlocked) _buttonView->SetActive(false);
}

Task<> ArchaeologicalTentBehaviour::OnButtonClick() {
    co_await Ui().OpenOverlayAsync<CollectionsOverlay>(AsStore(), OpenType::Stack, true);
}

}  // namespace Borea
