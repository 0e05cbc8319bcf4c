#pragma once

#include <cstdint>
#include <vector>

#include "base/Math.h"

namespace Engine {

class Arguments;

/// The part of a terrain that one line of its recipe changes: all of it, a disc, a rectangle, a stroke or a polygon.
class Region {
public:
    /// Reads the remaining operands as points, and the options `r`, `rect`, `edge`, `rough` and `outside`.
    Region(Arguments& arguments, float usualEdge, uint32_t seed);

    /// 1 inside, falling to 0 over the edge's width beyond the outline.
    float WeightAt(Base::Vector2 place) const;

private:
    /// Negative inside.
    float DistanceTo(Base::Vector2 place) const;
    bool Encloses(Base::Vector2 place) const;

    std::vector<Base::Vector2> _points;
    /// Beyond this the region has no effect, or its full effect if inverted.
    Base::Rect _reach;
    float _radius;
    float _edge;
    float _roughness;
    bool _isInverted;
    bool _isPolygon = false;
    uint32_t _seed;
};

}  // namespace Engine
