#pragma once

#include "engine/scene/Component.h"
#include "framework/Framework.h"

namespace Borea {

/// Makes an object bob and sway for ever, as if it were afloat.
class FloatingRenderer final : public Component {
public:
    void Describe(Fields& field) override;

private:
    void Start() override;

    void Bob();
    /// Swings one Euler angle of the root, keeping the others.
    void Sway(float Vector3::* angle, float duration);

    Ref<SceneObject> _root;
    bool _isMoving = false;
    /// The local height at the far end of the bob.
    float _yMovement = -0.2f;
    float _yMovementDurationMin = 1.5f;
    float _yMovementDurationMax = 3;
    bool _isRotating = false;
    /// Degrees to either side.
    float _rotateDelta = 2.5f;
    float _rotateXDuration = 2;
    float _rotateZDuration = 3;
};

}  // namespace Borea
