/*
 * Delivers a clip's event to the first object with listeners, climbing from the event's node and,
 * if need be, past the root to its own ancestors.
 */
#include "engine/animation/AnimationEvents.h"

#include "base/Runtime.h"
#include "engine/animation/Rig.h"

namespace Engine {

void SendAnimationEvent(SceneObject& root, const AnimationEvent& event) {
    std::vector<Ref<IAnimationEventListener>> listeners;
    for (Ref<SceneObject> node = Rig::FindNode(root, event.Node, event.Name); node && listeners.empty();
         node = node->Parent()) {
        listeners = node->GetComponents<IAnimationEventListener>();
    }
    // The list is complete before the first call, and each entry is tested again because an
    // earlier listener may have removed it.
    for (const auto& listener : listeners) {
        if (listener) Guarded([&] { listener->OnAnimationEvent(event.Name); });
    }
}

}  // namespace Engine
