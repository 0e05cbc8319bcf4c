#pragma once

#include "framework/injection/InjectContextBehaviour.h"

namespace Engine {
class LineRenderer;
}

namespace Borea {

/// On a sled dog's look: the trace from its harness to the sled.
class NpcAnimalBehaviour final : public InjectContextBehaviour {
public:
    void Describe(Fields& field) override;

    /// From now on the trace runs from that side of the harness to the target.
    void RenderRope(Ref<SceneObject> target, bool isLeft);

private:
    void LateUpdate() override;

    Ref<LineRenderer> _ropeRenderer;
    Ref<SceneObject> _leftRope, _rightRope;
    Ref<SceneObject> _leftRopeOrigin, _rightRopeOrigin;

    bool _isLeft = false;
    Ref<SceneObject> _ropeTarget;
};

}  // namespace Borea
