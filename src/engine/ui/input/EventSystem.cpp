/*
 * Hands selection and the on/off state to the current `InputRouter`, which holds both; the
 * component keeps no copy itself.
 */
#include "engine/ui/input/EventSystem.h"

#include "engine/ui/input/InputRouter.h"

namespace Engine {

Ref<SceneObject> EventSystem::Selected() const {
    return InputRouter::Current().Selected();
}

void EventSystem::SetSelected(const Ref<SceneObject>& object) {
    InputRouter::Current().Select(object);
}

void EventSystem::Switch(bool on) {
    InputRouter::Current().SetEnabled(on);
}

}  // namespace Engine
