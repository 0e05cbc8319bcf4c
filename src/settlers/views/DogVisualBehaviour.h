#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "framework/Framework.h"

namespace Engine {
class Animator;
class LineRenderer;
}  // namespace Engine

namespace Borea {

/// A sled dog that is only scenery: it picks a pose of its own and keeps its rope on its connections.
class DogVisualBehaviour final : public Component {
public:
    void Describe(Fields& field) override;

private:
    void Start() override;
    void Begin();
    void ConnectRope();

    Ref<Animator> _animator;
    Ref<LineRenderer> _rope;
    /// The rope's points, in order.
    std::vector<Ref<SceneObject>> _connections;
};

}  // namespace Borea
