/*
 * Does the camera's geometry: placing it, fitting points into its view and converting between
 * world, clip space and viewport. The conversions share `HalfExtent`, and the view looks along its
 * own +Z.
 */
#include "engine/render/Viewpoint.h"

#include <algorithm>

namespace Engine {

using namespace Base;

void Viewpoint::Orbit(Vector3 target, float yaw, float pitch, float distance) {
    Rotation = Quaternion::Euler({pitch, yaw, 0});
    Position = target - Rotation * Vector3::Forward * distance;
}

void Viewpoint::Frame(std::span<const Vector3> points, float share) {
    if (points.empty()) return;
    // Each side of the view is a plane, pushed in until it touches a point.
    const Vector2 half = HalfExtent() * share;
    Vector3 high = Vector3::One * std::numeric_limits<float>::lowest();
    // Holds the greatest negated coordinates, so both sides can start at the lowest float and grow
    // by `Max`.
    Vector3 low = high;
    for (const Vector3 point : points) {
        const Vector3 seen = Rotation.Inverse() * point;
        // Taking off the view's half size at the point's depth slides the point along the slanted
        // side to depth 0, where the sides can be compared.
        const Vector3 spread{half.X * seen.Z, half.Y * seen.Z, 0};
        high = Max(high, seen - spread);
        low = Max(low, -seen - spread);
    }
    // The axis that needs more room decides. Points at X = 3 and -3, depth 0, with a half width of
    // 0.5 give (3 + 3) / 1 = 6 back, where the half width is 3.
    const float back = std::max((high.X + low.X) / (2 * half.X), (high.Y + low.Y) / (2 * half.Y));
    Position = Rotation * ((high - low) / 2).WithZ(-back);
    // `spread` has no Z, so `high.Z` is the greatest depth among the points before the camera
    // moves back.
    Far = (high.Z + back) * 3 + 0.1f;
    Near = Far / 100;
}

Matrix4 Viewpoint::ViewProjection() const {
    const Vector2 half = HalfExtent();
    Matrix4 projection;
    projection.M[0] = 1 / half.X;
    projection.M[5] = 1 / half.Y;
    projection.M[10] = (Far + Near) / (Far - Near);
    // Makes W the depth in front of the camera. After the division by W, `Near` lands at -1 and
    // `Far` at 1.
    projection.M[11] = 1;
    projection.M[14] = -2 * Far * Near / (Far - Near);
    projection.M[15] = 0;
    return projection * Matrix4::Compose(Position, Rotation, Vector3::One).AffineInverse();
}

Vector3 Viewpoint::WorldToViewport(Vector3 point) const {
    return ViewportMapping(*this)(point);
}

Vector3 Viewpoint::RayThrough(Vector2 viewportPoint) const {
    // Viewport 0 to 1 becomes -1 to 1, so the middle, 0.5, gives no offset and the ray runs
    // straight ahead.
    const Vector2 offset = (viewportPoint * 2 - Vector2::One) * HalfExtent();
    return Rotation * Vector3{offset.X, offset.Y, 1};
}

ViewportMapping::ViewportMapping(const Viewpoint& view)
    : _position(view.Position),
      _right(view.Rotation * Vector3::Right),
      _up(view.Rotation * Vector3::Up),
      _forward(view.Rotation * Vector3::Forward),
      _width(view.HalfExtent().X * 2),
      _height(view.HalfExtent().Y * 2) {}

Vector2 Viewpoint::HalfExtent() const {
    const float halfHeight = std::tan(FieldOfView * DegreesToRadians / 2);
    return {halfHeight * static_cast<float>(Width) / static_cast<float>(Height), halfHeight};
}

}  // namespace Engine
