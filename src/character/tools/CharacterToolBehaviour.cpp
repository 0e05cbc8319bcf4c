/*
 * Splits a switch into the request, announced at once, and the change of the root, made now or
 * after the delay.
 */
#include "character/tools/CharacterToolBehaviour.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Waits.h"

namespace Borea {

void CharacterToolBehaviour::Describe(Fields& field) {
    field("rootObject", _rootObject);
}

void CharacterToolBehaviour::SetActive(bool isActive, float delay) {
    if (std::exchange(_isActive, isActive) == isActive) return;
    // Comes before the new switch, so that an outdated timer cannot fire after it.
    _pendingSwitch.Dispose();
    OnRequested(isActive);
    if (delay <= 0) return Switch();
    _pendingSwitch = Timer(delay).Subscribe(this, &CharacterToolBehaviour::Switch);
}

void CharacterToolBehaviour::Switch() {
    _rootObject->SetActive(_isActive);
    OnSwitched(_isActive);
}

}  // namespace Borea
