#pragma once

#include "engine/scene/Component.h"
#include "framework/Framework.h"

namespace Engine {
class LineRenderer;
}

namespace Borea {

/// Keeps a rope stretched between two objects.
class LineFromToBehaviour final : public Component {
public:
    static constexpr float RopeWidth = 0.1f;

    void Describe(Fields& field) override;

private:
    /// Late, so that the rope does not trail behind animated ends.
    void LateUpdate() override;

    Ref<SceneObject> _startPoint;
    Ref<SceneObject> _endPoint;
    Ref<LineRenderer> _lineRenderer;
};

}  // namespace Borea
