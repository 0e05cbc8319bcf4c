#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/ui/Geometry.h"

namespace Engine {

/// Put on a piece of interface that reaches past its parent's sides, such as a timer wider than its button at an
/// edge of the HUD: it slides sideways, as little as it can, to stay wholly inside the nearest `ScreenArea` above it
/// (the canvas where there is none), `margin` units from its sides, and comes back as room allows.
class StaysInside final : public Component {
public:
    void Describe(Fields& field) override;

private:
    void LateUpdate() override;
    void OnDisable() override;

    /// In the canvas's units.
    float _margin = 8;
    /// Where the layout put it, to which it comes back.
    std::optional<Vector2> _resting;
    std::optional<Vector2> _placed;
};

}  // namespace Engine
