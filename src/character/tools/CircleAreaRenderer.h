#pragma once

#include "engine/scene/Component.h"
#include "framework/Framework.h"
#include "model/Model.h"

namespace Engine {
class LineRenderer;
}

namespace Borea {

/// A ring on the ground that shows a reach.
class CircleAreaRenderer final : public Engine::Component {
public:
    void Describe(Engine::Fields& field) override;

    /// Lays the line along the unit circle.
    void Initialize();
    void RenderRadius(float radius) { Owner().SetLocalScale({radius, 1, radius}); }

private:
    int _radiusPoints = 50;
    /// Its own when unset.
    Engine::Ref<Engine::LineRenderer> _radiusRenderer;
};

}  // namespace Borea
