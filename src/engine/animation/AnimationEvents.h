#pragma once

#include <string_view>

namespace Engine {

class SceneObject;
struct AnimationEvent;

/// A component that hears the events of clips and the signals of timelines.
class IAnimationEventListener {
public:
    /// Gets every event sent to its object, and ignores those it does not know.
    virtual void OnAnimationEvent(std::string_view name) = 0;

protected:
    ~IAnimationEventListener() = default;
};

/// Tells the listeners on the event's node under the root, or else those on the nearest ancestor that has any.
void SendAnimationEvent(SceneObject& root, const AnimationEvent& event);

}  // namespace Engine
