#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// The switch for all input to the interface, the joystick's keys included: disable it and nothing answers.
/// Without one in the scene, input is on.
class EventSystem final : public Component {
public:
    /// The control that was pressed last, if it is still there.
    Ref<SceneObject> Selected() const;
    void SetSelected(const Ref<SceneObject>& object);

private:
    void Awake() override { Switch(Enabled()); }
    void OnEnable() override { Switch(true); }
    void OnDisable() override { Switch(false); }
    void OnDestroy() override { Switch(true); }

    static void Switch(bool on);
};

}  // namespace Engine
