/*
 * Adds an optional forge display to the tool workshop and hands it the working state that the base
 * class reports.
 */
#include "buildings/smithy/SmithyBehaviour.h"

#include "buildings/smithy/SmithyStateChanger.h"
#include "engine/scene/Fields.h"

namespace Borea {

void SmithyBehaviour::Describe(Fields& field) {
    ToolWorkshopBehaviour::Describe(field);
    field.Optional("stateChanger", _stateChanger);
}

void SmithyBehaviour::OnWorkingShown(bool isWorking) {
    if (_stateChanger) _stateChanger->SetWorkingState(isWorking);
}

}  // namespace Borea
