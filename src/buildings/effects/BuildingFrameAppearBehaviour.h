#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/templates/Template.h"
#include "framework/Framework.h"
#include "model/Model.h"

namespace Engine {
class MeshRenderer;
}  // namespace Engine

namespace Borea {

/// One piece of a building's frame, which drops and turns into place. Its frame puts it on a joint of the model.
class BuildingFrameAppearBehaviour final : public Component {
public:
    static constexpr float Duration = 0.455f;

    void Initialize(Ref<MeshRenderer> renderer, Template dustVfx);

    /// Ends as it lands, in a puff of dust.
    Task<> RenderAsync();

private:
    Ref<MeshRenderer> _renderer;
    Template _dustVfx;
    Vector3 _restPosition;
};

}  // namespace Borea
