/*
 * Draws a rope between one side of the harness and a target. RenderRope stores the side and the
 * target, and LateUpdate reads both ends afresh, so the line follows them as they move.
 */
#include "settlers/views/NpcAnimalBehaviour.h"

#include "engine/render/LineRenderer.h"
#include "engine/scene/Fields.h"

namespace Borea {

void NpcAnimalBehaviour::Describe(Fields& field) {
    field("rope", _ropeRenderer);
    field("leftRope", _leftRope);
    field("rightRope", _rightRope);
    field("leftRopeOrigin", _leftRopeOrigin);
    field("rightRopeOrigin", _rightRopeOrigin);
}

void NpcAnimalBehaviour::RenderRope(Ref<SceneObject> target, bool isLeft) {
    _ropeTarget = std::move(target);
    _isLeft = isLeft;
    _leftRope->SetActive(isLeft);
    _rightRope->SetActive(!isLeft);
}

void NpcAnimalBehaviour::LateUpdate() {
    // Without a target the line keeps its last points.
    if (!_ropeTarget) return;
    _ropeRenderer->SetPoints({(_isLeft ? _leftRopeOrigin : _rightRopeOrigin)->Position(), _ropeTarget->Position()});
}

}  // namespace Borea
