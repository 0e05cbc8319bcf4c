#pragma once

#include <algorithm>
#include <array>

#include "base/Math.h"

namespace Tarnis::RectUtility {

/// From a rectangle's four world corners, of which the first is the lower left and the third the upper right.
constexpr Base::Rect GetRectTransformBounds(const std::array<Base::Vector3, 4>& worldCorners) {
    return Base::Rect::Between(worldCorners[0].XY(), worldCorners[2].XY());
}

/// Rectangles that only touch overlap in one without width or height. With no overlap it is the zero rectangle.
constexpr bool TryGetIntersection(Base::Rect a, Base::Rect b, Base::Rect& overlap) {
    const Base::Vector2 min{std::max(a.X, b.X), std::max(a.Y, b.Y)};
    const Base::Vector2 max{std::min(a.Max().X, b.Max().X), std::min(a.Max().Y, b.Max().Y)};
    const bool meet = min.X <= max.X && min.Y <= max.Y;
    overlap = meet ? Base::Rect::Between(min, max) : Base::Rect{};
    return meet;
}

}  // namespace Tarnis::RectUtility
