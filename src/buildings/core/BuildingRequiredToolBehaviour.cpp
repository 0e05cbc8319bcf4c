/*
 * Shows or hides the needed tool as a character enters or leaves the trigger, and answers as a
 * condition for the building's ads.
 */
#include "buildings/core/BuildingRequiredToolBehaviour.h"

#include "buildings/core/BuildingBehaviour.h"
#include "character/views/ToolView.h"
#include "engine/scene/Fields.h"
#include "model/common/RecordChanges.h"
#include "model/world/World.h"
#include "objects/timers/ActivityTriggerBehaviour.h"

namespace Borea {

void BuildingRequiredToolBehaviour::Describe(Fields& field) {
    field("building", _building);
    field("trigger", _activityTriggerBehaviour);
    field.Required("tool", _requiredToolType);
    field("toolView", _toolView);
}

bool BuildingRequiredToolBehaviour::IsRequiredConditionCompleted() const {
    return OrBlank(State()->Character).HasTool(_requiredToolType);
}

void BuildingRequiredToolBehaviour::OnInitialized() {
    _activityTriggerBehaviour->TriggeredListener().Subscribe(this, &BuildingRequiredToolBehaviour::OnTriggered);
    _toolView->ForceHide();
}

void BuildingRequiredToolBehaviour::OnTriggered(bool hasCharacter) {
    // A locked building asks for no tool yet. A missing record is read as a blank one.
    if (OrBlank(_building->Record()).State == BuildingState::Locked) return;
    // Checked before the character's presence, so a tool obtained while standing here removes the
    // hint at once, without the hiding animation that a departure plays.
    if (IsRequiredConditionCompleted()) return _toolView->Owner().SetActive(false);
    if (!hasCharacter) return _toolView->HideAsync().Forget();
    _toolView->Render(_requiredToolType, 1);
    _toolView->ShowAsync().Forget();
}

}  // namespace Borea
