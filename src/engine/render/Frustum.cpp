/*
 * Turns a viewpoint into six planes whose inward side is positive, and rejects a box as soon as it
 * lies wholly outside one of them.
 */
#include "engine/render/Frustum.h"

#include <algorithm>

#include "engine/render/Viewpoint.h"

namespace Engine {

using namespace Base;

Frustum::Frustum(const Viewpoint& viewpoint) {
    const auto plane = [&](Vector3 localInward, float shift) {
        const Vector3 inward = viewpoint.Rotation * localInward;
        return Plane{inward, shift - Dot(inward, viewpoint.Position)};
    };
    const Vector2 half = viewpoint.HalfExtent();
    // The sides meet at the eye: with a half.X of 1, a point 10 ahead passes the first plane when
    // its local x is at least -10.
    _planes = {plane({1, 0, half.X}, 0),  plane({-1, 0, half.X}, 0),         plane({0, 1, half.Y}, 0),
               plane({0, -1, half.Y}, 0), plane({0, 0, 1}, -viewpoint.Near), plane({0, 0, -1}, viewpoint.Far)};
}

bool Frustum::Touches(const Bounds& box, Vector3 sweep) const {
    return std::ranges::all_of(_planes, [&](const Plane& plane) {
        const Vector3 inward = plane.Inward;
        const Vector3 deepest{inward.X > 0 ? box.Max.X : box.Min.X, inward.Y > 0 ? box.Max.Y : box.Min.Y,
                              inward.Z > 0 ? box.Max.Z : box.Min.Z};
        // Only a sweep that leads inward helps, since the box is also tested where it starts.
        return Dot(inward, deepest) + std::max(0.f, Dot(inward, sweep)) + plane.Offset >= 0;
    });
}

}  // namespace Engine
