/*
 * Each update turns the held keys into a direction on the ground plane and overwrites the body's
 * whole velocity with it, the vertical part included.
 */
#include "presentation/story/PrototypeController.h"

#include "engine/physics/RigidBody.h"
#include "engine/platform/Input.h"
#include "engine/scene/Application.h"
#include "engine/scene/Fields.h"

namespace Borea {
namespace {

/// The positive key wins when both are held.
float AxisOf(Key positive, Key negative) {
    const Input& input = App().Instance<Input>();
    if (input.IsHeld(positive)) return 1;
    return input.IsHeld(negative) ? -1 : 0;
}

}  // namespace

void PrototypeController::Describe(Fields& field) {
    field("body", _body);
    field("speed", _speed);
}

void PrototypeController::Update() {
    // Normalizing keeps diagonals as fast as straight runs: W with D gives (1, 0, 1), which is cut
    // to length one before the speed is applied.
    _body->SetVelocity(Vector3{AxisOf(Key::D, Key::A), 0, AxisOf(Key::W, Key::S)}.Normalized() * _speed);
}

}  // namespace Borea
