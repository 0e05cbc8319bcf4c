#pragma once

#include <vector>

#include "base/Math.h"

namespace Engine {

/// Heights on a square grid over the ground, row by row.
struct HeightField {
    /// The x and z of the first height.
    Base::Vector2 Origin;
    float Spacing = 1;
    int Columns = 0;
    int Rows = 0;
    std::vector<float> Heights;

    /// The index of a grid point, or of the nearest one for a point beyond the edge.
    size_t IndexOf(int column, int row) const;
    /// The height at any x and z.
    float At(Base::Vector2 place) const;
};

}  // namespace Engine
