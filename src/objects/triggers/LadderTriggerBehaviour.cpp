/*
 * Adds a target, set through the scene fields, to the common trigger.
 */
#include "objects/triggers/LadderTriggerBehaviour.h"

#include "engine/scene/Fields.h"

namespace Borea {

void LadderTriggerBehaviour::Describe(Fields& field) {
    TriggerBehaviour::Describe(field);
    field("target", _target);
}

}  // namespace Borea
