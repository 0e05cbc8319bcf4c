#pragma once

#include "engine/scene/Component.h"
#include "model/character/Tool.h"
#include "objects/RenderableBehaviour.h"

namespace Borea {

/// A tool that lies in the world, bobbing, until the character touches it.
class ToolBehaviour final : public RenderableBehaviour<Component, ObjectType::Tool> {
public:
    void Describe(Fields& field) override;

    /// The type's name in lower case.
    std::string Id() const override;
    ToolType Type() const { return _type; }

private:
    void Start() override;

    ToolType _type = ToolType::None;
    Ref<SceneObject> _root;
};

}  // namespace Borea
