/*
 * Measures world points and rays in the units of a plane whose axes may be scaled or slanted; Meet
 * finds the hit and reads its coordinates off with Gauge.
 */
#include "engine/ui/CanvasPlane.h"

namespace Engine {

Vector3 CanvasPlane::Gauge(Vector2 direction) const {
    const Vector3 normal = Cross(Right, Up);
    const float area = normal.SqrMagnitude();
    // Axes that are parallel or zero span no plane, and the division below would fail.
    if (area <= 0) return {};
    // With Right 2 long and square to Up, the gauge for X is 0.5 long, so a world offset of 6
    // along Right reads as 3.
    return (Cross(Up, normal) * direction.X + Cross(normal, Right) * direction.Y) / area;
}

std::optional<Vector2> CanvasPlane::Meet(const PointerRay& ray) const {
    const Vector3 normal = Cross(Right, Up);
    const float approach = Dot(normal, ray.Direction);
    // The ray runs along the plane, or the plane is collapsed.
    if (approach == 0) return std::nullopt;
    const float distance = Dot(normal, Origin - ray.Origin) / approach;
    // The plane lies behind the ray's origin.
    if (distance < 0) return std::nullopt;
    const Vector3 offset = ray.Origin + ray.Direction * distance - Origin;
    return Vector2{Dot(Gauge({1, 0}), offset), Dot(Gauge({0, 1}), offset)};
}

}  // namespace Engine
