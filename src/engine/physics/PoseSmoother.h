#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Shows its parent's motion between the last two physics steps, so that it is even at any frame rate. It owns its
/// object's local position and rotation: put what is seen or followed below it, and the colliders beside it.
/// What moves the parent outside a step, such as a tween or a teleport, shows at once.
class PoseSmoother final : public Component {
private:
    void OnEnable() override;
    void OnDisable() override { _hooks.Clear(); }
    void LateUpdate() override;
    void NotePose();
    void MeasureStep();

    /// The parent's pose before the coming step.
    Vector3 _position;
    Quaternion _rotation;
    /// What would undo the last step: a way in the world, and a turn about the parent's own axes.
    Vector3 _wayBack;
    Quaternion _turnBack;
    SubscriptionGroup _hooks;
};

}  // namespace Engine
