/*
 * Turns the base trigger's inside signal into a request to move the character to the destination
 * floor.
 */
#include "objects/triggers/FloorTriggerBehaviour.h"

#include "engine/scene/Fields.h"

namespace Borea {

void FloorTriggerBehaviour::Describe(Fields& field) {
    TriggerBehaviour::Describe(field);
    field("floorFrom", _floorFrom);
    field("floorTo", _floorTo);
    field("target", _target);
}

void FloorTriggerBehaviour::OnInjectComplete() {
    TriggerBehaviour::OnInjectComplete();
    InsideListener().Subscribe(this, [this] {
        // Cleared before the event, so listeners run with the trigger already reset.
        SetInside(false);
        _onActionSubject.OnNext({_floorTo, Character(), _target});
    });
}

}  // namespace Borea
