/*
 * Starts endless back-and-forth tweens on a root object, with the bob and the sway switched on
 * separately. The sway is two tweens, one for X and one for Z, each with its own duration.
 */
#include "presentation/environment/FloatingRenderer.h"

#include "base/Random.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"

namespace Borea {
namespace {

// Yoyo runs every second loop backwards, so the value turns at both ends without a jump.
void BackAndForth(const Tween& tween) {
    tween.SetEase(Ease::InOutSine).SetLoops(EndlessLoops, LoopType::Yoyo);
}

}  // namespace

void FloatingRenderer::Describe(Fields& field) {
    field("root", _root);
    field("isMoving", _isMoving);
    field("yMovement", _yMovement);
    field("yMovementDurationMin", _yMovementDurationMin);
    field("yMovementDurationMax", _yMovementDurationMax);
    field("isRotating", _isRotating);
    field("rotateDelta", _rotateDelta);
    field("rotateXDuration", _rotateXDuration);
    field("rotateZDuration", _rotateZDuration);
}

void FloatingRenderer::Start() {
    if (_isMoving) Bob();
    if (!_isRotating) return;
    // Sway keeps the angles it does not swing, so the rotation is cleared first to give it a level
    // start.
    _root->SetLocalRotation({});
    Sway(&Vector3::X, _rotateXDuration);
    Sway(&Vector3::Z, _rotateZDuration);
}

void FloatingRenderer::Bob() {
    // Drawn once for each object, so that several with the same settings do not bob in step.
    const float duration = SharedRandom::Range(_yMovementDurationMin, _yMovementDurationMax);
    BackAndForth(Tweens::LocalMove(_root, Axis::Y, _yMovement, duration));
}

void FloatingRenderer::Sway(float Vector3::* angle, float duration) {
    BackAndForth(Tweens::Value(_root, -_rotateDelta, _rotateDelta, duration, [root = _root, angle](float degrees) {
        // Read anew at each step, because both sways write to the same rotation and an old copy
        // would undo the other's angle.
        Vector3 angles = root->LocalEulerAngles();
        angles.*angle = degrees;
        root->SetLocalEulerAngles(angles);
    }));
}

}  // namespace Borea
