/*
 * Shows the expedition view while a character stands at the mine and the building is not locked.
 * Two events lead to TryShowExpeditions, a character entering the trigger and a change of the
 * building record, and it checks all conditions itself, so their order does not matter. Leaving
 * the trigger hides the view.
 */
#include "activities/entrances/MineBehaviour.h"

#include "activities/collections/UiTriggerQuestView.h"
#include "buildings/core/BuildingBehaviour.h"
#include "buildings/effects/BuildingEffectsBehaviour.h"
#include "engine/scene/Fields.h"
#include "expeditions/levels/ExpeditionView.h"
#include "framework/utilities/SceneObjectExtensions.h"
#include "model/world/World.h"
#include "model/world/WorldSelectors.h"
#include "objects/triggers/BuildingUiTriggerBehaviour.h"

namespace Borea {

void MineBehaviour::Describe(Fields& field) {
    StoreBehaviour::Describe(field);
    field("expeditionView", _expeditionView);
    field.Optional("triggerQuestView", _triggerQuestView);
    field.Optional("building", _building);
}

void MineBehaviour::OnInjectComplete() {
    if (!_building) _building = Owner().GetComponent<BuildingBehaviour>();
    _expeditionView->Owner().SetActive(false);
    if (const auto& trigger = _building->UiTrigger()) {
        trigger->TriggerEnterListener().Subscribe(this, &MineBehaviour::TryShowExpeditions);
        trigger->TriggerExitListener().Subscribe(this, &MineBehaviour::OnUiTriggerExit);
    }
}

void MineBehaviour::OnInitialized() {
    // Looked up here as well, so this step does not depend on OnInjectComplete having filled the
    // field.
    if (!_building) _building = Owner().GetComponent<BuildingBehaviour>();
    if (_triggerQuestView) _triggerQuestView->Initialize(AsStore());
    _expeditionView->Initialize(AsStore());
    const std::string id = _building->Id();
    Observe(BuildingRecord(id)).Subscribe(this, &MineBehaviour::OnBuildingUpdated);
}

void MineBehaviour::OnBuildingUpdated(const Shared<Building>& building) {
    // A missing building record counts as locked.
    _expeditionsAvailable = building && building->State != BuildingState::Locked;
    if (!_expeditionsAvailable) return;
    if (const auto& effects = _building->EffectsBehaviour()) effects->Work();
    // A character already standing in the trigger when the building is unlocked causes no new
    // enter event, so the view has to be tried from here too.
    TryShowExpeditions();
}

// Once for each stay: a button that is up already stays as it is.
void MineBehaviour::TryShowExpeditions() {
    const auto& trigger = _building->UiTrigger();
    if (!trigger || !trigger->HasCharacter() || _expeditionView->Owner().ActiveSelf() || !_expeditionsAvailable) return;
    ShowBounce(Ref(&_expeditionView->Owner()));
}

void MineBehaviour::OnUiTriggerExit() {
    HideBounce(Ref(&_expeditionView->Owner()));
}

}  // namespace Borea
