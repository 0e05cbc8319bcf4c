#pragma once

#include "engine/scene/Component.h"
#include "framework/Framework.h"

namespace Engine {
class RigidBody;
}

namespace Borea {

/// A development aid: drives its object's rigid body by W, A, S and D, for walking through a set.
class PrototypeController final : public Component {
public:
    void Describe(Fields& field) override;

private:
    void Update() override;

    Ref<RigidBody> _body;
    /// Metres a second.
    float _speed = 2.8f;
};

}  // namespace Borea
