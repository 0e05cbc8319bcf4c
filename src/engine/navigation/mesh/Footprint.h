#pragma once

#include "engine/physics/geometry/CollisionShape.h"

namespace Engine {

/// What an obstacle cuts out of the navigation mesh: an upright prism over a rectangle with a rounded margin.
struct Footprint {
    Vector2 Center;
    /// The direction, in x and z, of the rectangle's first side.
    Vector2 Heading{1, 0};
    Vector2 Extents;
    float Margin = 0;
    float Bottom = 0, Top = 0;

    /// Of a box or a capsule.
    static Footprint Of(const CollisionShape& shape);

    bool Covers(Vector2 point) const;
    Base::Bounds Bounds() const;

    bool operator==(const Footprint&) const = default;
};

}  // namespace Engine
