/*
 * Follows the character in and out of a building's spot and passes on the building it was bound
 * to.
 */
#include "objects/triggers/BuildingUiTriggerBehaviour.h"

#include "engine/scene/Fields.h"
#include "objects/Presence.h"

namespace Borea {

void BuildingUiTriggerBehaviour::Describe(Fields& field) {
    field.Optional("view", _viewObject);
}

void BuildingUiTriggerBehaviour::RenderView(bool isShown) {
    if (_viewObject) _viewObject->SetActive(isShown);
}

void BuildingUiTriggerBehaviour::OnTriggerEnter(Collider& other) {
    if (!IsCharacter(other)) return;
    // Set before the event, so a listener that asks HasCharacter gets the new answer.
    _hasCharacter = true;
    _onTriggerEnterSubject.OnNext(_building);
}

void BuildingUiTriggerBehaviour::OnTriggerExit(Collider& other) {
    if (!IsCharacter(other)) return;
    _hasCharacter = false;
    _onTriggerExitSubject.OnNext(_building);
}

}  // namespace Borea
