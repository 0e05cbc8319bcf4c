#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/templates/Template.h"
#include "framework/Framework.h"
#include "model/Model.h"

namespace Engine {
class MeshRenderer;
}  // namespace Engine

namespace Borea {

class BuildingFrameAppearBehaviour;

/// The frame of one level of a building: a model whose pieces can drop in.
class BuildingFrameBehaviour final : public Component {
public:
    void Describe(Fields& field) override;

    /// Made when they are first asked for, since most buildings never appear in a session.
    const std::vector<Ref<BuildingFrameAppearBehaviour>>& FrameBehaviours();

private:
    Ref<MeshRenderer> _renderer;
    Template _dustVfx;
    std::vector<Ref<BuildingFrameAppearBehaviour>> _frameBehaviours;
};

}  // namespace Borea
