#pragma once

#include "engine/ui/draw/Atlas.h"

namespace Engine {

/// A textured rectangle in an object's own units: all that the interface ever draws.
struct Patch {
    Rect Area;
    AtlasRegion Region;
    Gradient Colors;
};

constexpr Gradient Solid(Color color) {
    return {color, color, color, color};
}

/// The colours at the corners of `part`, of a gradient that spans `whole`.
constexpr Gradient GradientOver(const Gradient& gradient, const Rect& whole, const Rect& part) {
    const Vector2 low{InverseLerp(whole.X, whole.Max().X, part.X), InverseLerp(whole.Y, whole.Max().Y, part.Y)};
    const Vector2 high{InverseLerp(whole.X, whole.Max().X, part.Max().X),
                       InverseLerp(whole.Y, whole.Max().Y, part.Max().Y)};
    return {gradient.At({low.X, high.Y}), gradient.At(high), gradient.At(low), gradient.At({high.X, low.Y})};
}

}  // namespace Engine
