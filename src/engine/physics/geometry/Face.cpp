/*
 * Measures a single triangle: its normal, its bounds, its nearest point and where a line passes
 * it. `ClosestPoint` sends a line through the point along the normal, and turns to the edges when
 * `Crossing` reports a miss. A triangle without area ends up at its edges too, as its normal is
 * zero.
 */
#include "engine/physics/geometry/Face.h"

namespace Engine {

Vector3 Face::Normal() const {
    const Vector3 normal = Cross(Corners[1] - Corners[0], Corners[2] - Corners[0]);
    const float length = normal.Magnitude();
    return length > 0 ? normal / length : Vector3::Zero;
}

Bounds Face::Bounds() const {
    const auto& [a, b, c] = Corners;
    return {Min(a, Min(b, c)), Max(a, Max(b, c))};
}

Vector3 Face::ClosestPoint(Vector3 point) const {
    const Vector3 normal = Normal();
    if (const auto distance = Crossing(point, normal)) return point + normal * *distance;

    Vector3 closest = Corners[0];
    for (int i = 0; i < 3; ++i) {
        const Vector3 onEdge = ClosestOnSegment(Corners[i], Corners[(i + 1) % 3], point);
        if ((onEdge - point).SqrMagnitude() < (closest - point).SqrMagnitude()) closest = onEdge;
    }
    return closest;
}

std::optional<float> Face::Crossing(Vector3 origin, Vector3 direction) const {
    // Neighbouring triangles overlap by this share, so that no line slips between them.
    constexpr float Seam = 1e-6f;

    const Vector3 first = Corners[1] - Corners[0];
    const Vector3 second = Corners[2] - Corners[0];
    const Vector3 across = Cross(direction, second);
    const float determinant = Dot(first, across);
    // The line runs along the triangle's plane or the triangle has no area, so there is no single
    // crossing to divide out.
    if (std::abs(determinant) < 1e-12f) return std::nullopt;

    const Vector3 offset = origin - Corners[0];
    const Vector3 along = Cross(offset, first);
    const float u = Dot(offset, across) / determinant;
    const float v = Dot(direction, along) / determinant;
    if (u < -Seam || v < -Seam || u + v > 1 + Seam) return std::nullopt;
    // Signed and in lengths of `direction`: negative when the triangle lies behind the origin.
    return Dot(second, along) / determinant;
}

}  // namespace Engine
