/*
 * Lists the event system as a described field and passes the input switch straight on to it.
 */
#include "framework/input/SharedEventSystemBehaviour.h"

#include "engine/scene/Fields.h"
#include "engine/ui/input/EventSystem.h"

namespace Tarnis {

void SharedEventSystemBehaviour::Describe(Fields& field) {
    field("currentSystem", _currentSystem);
}

void SharedEventSystemBehaviour::Enabled(bool isEnabled) {
    _currentSystem->SetEnabled(isEnabled);
}

}  // namespace Tarnis
