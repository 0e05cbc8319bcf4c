/*
 * Filters trigger contacts down to the character, storing the new state before listeners hear of
 * it.
 */
#include "objects/timers/ActivityTriggerBehaviour.h"

#include "objects/Presence.h"

namespace Borea {

void ActivityTriggerBehaviour::Report(const Collider& other, bool isInside) {
    if (!IsCharacter(other)) return;
    _hasCharacter = isInside;
    _onTriggeredSubject.OnNext(isInside);
}

}  // namespace Borea
