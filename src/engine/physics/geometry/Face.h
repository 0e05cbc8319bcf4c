#pragma once

#include <array>
#include <optional>

#include "base/Math.h"
#include "engine/scene/Object.h"

namespace Engine {

/// A triangle of a collider's surface. Its front winds clockwise.
struct Face {
    std::array<Vector3, 3> Corners;

    /// Of length 1, or zero for a triangle without area.
    Vector3 Normal() const;
    Base::Bounds Bounds() const;
    Vector3 ClosestPoint(Vector3 point) const;
    /// How far along the direction the whole line through `origin` passes the triangle, from either side.
    std::optional<float> Crossing(Vector3 origin, Vector3 direction) const;
};

/// How far from `from` to `to`, from 0 to 1, the segment comes closest to the point.
template <class Vector>
float ClosestShare(Vector from, Vector to, Vector point) {
    const float sqrLength = (to - from).SqrMagnitude();
    return sqrLength > 0 ? Clamp01(Dot(point - from, to - from) / sqrLength) : 0;
}

template <class Vector>
Vector ClosestOnSegment(Vector from, Vector to, Vector point) {
    return LerpUnclamped(from, to, ClosestShare(from, to, point));
}

constexpr Bounds Grown(const Bounds& bounds, float margin) {
    return {bounds.Min - Vector3::One * margin, bounds.Max + Vector3::One * margin};
}

}  // namespace Engine
