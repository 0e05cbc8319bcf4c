/*
 * Forwards a component's changes to the current SceneGraph.
 */
#include "engine/scene/Component.h"

#include "engine/scene/SceneGraph.h"

namespace Engine {

SceneObject& Component::Owner() const {
    // Tested before the owner, so a destroyed component never gets the "not on an object yet"
    // message.
    if (!IsAlive()) throw DeadObjectError("a destroyed " + ClassName(typeid(*this)) + " was used");
    if (!_owner) throw InvalidOperationError(ClassName(typeid(*this)) + " is not on an object yet");
    return *_owner;
}

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    // Before waking, only the flag is stored.
    if (_awake) SceneGraph::Current().Reconcile(*this);
}

void Component::DestroyComponent() {
    SceneGraph::Current().DestroyAtFrameEnd(*this);
}

}  // namespace Engine
