#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Geometry.h"

namespace Engine {

/// On a figure that stands in the world, such as the player's character: the pieces of interface that float over the
/// world (`KeepClear`) keep off the box that stands round it, from its feet to the top of its head, as the camera sees
/// it, wherever that leaves them room off the HUD and each other.
class KeptClearFigure final : public Component {
public:
    void Describe(Fields& field) override;

    /// The pixels, with y up, that the box round it covers on the screen; none when the camera is not looking at it.
    std::optional<Rect> Footprint() const;
    /// The same of any upright box of that reach and height standing at `feet`.
    static std::optional<Rect> FootprintOf(Vector3 feet, float radius, float height);

private:
    void OnEnable() override;
    void OnDisable() override;

    /// In metres: how far it reaches out from its middle, and how tall it stands.
    float _radius = 0.3f;
    float _height = 1.75f;
};

/// What every figure that is kept clear of covers now.
std::vector<Rect> FigureFootprints();

}  // namespace Engine
