/*
 * Shows a hint while a character is near a closed building and hides it afterwards.
 */
#include "buildings/core/ClosedBuildingBehaviour.h"

#include "buildings/views/ClosedHintView.h"
#include "engine/scene/Fields.h"
#include "objects/timers/ActivityTriggerBehaviour.h"

namespace Borea {

void ClosedBuildingBehaviour::Describe(Fields& field) {
    field.Optional("trigger", _activityTriggerBehaviour);
    field("hint", _closedHintView);
}

void ClosedBuildingBehaviour::Awake() {
    // The trigger is optional in the scene; without one, nothing here asks for the hint.
    if (!_activityTriggerBehaviour) return;
    _activityTriggerBehaviour->TriggeredListener().Subscribe(
        this, [this](bool isNear) { isNear ? _closedHintView->Show() : _closedHintView->Hide(); });
}

}  // namespace Borea
