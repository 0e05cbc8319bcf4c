#pragma once

#include <optional>

#include "engine/ui/Geometry.h"

namespace Engine {

/// The half-line that a pointer looks along.
struct PointerRay {
    Vector3 Origin;
    Vector3 Direction;
};

/// The plane of an interface object in the world. Its scale along z plays no part.
class CanvasPlane {
public:
    CanvasPlane() = default;
    explicit CanvasPlane(const Matrix4& localToWorld)
        : Origin(localToWorld.Column(3)), Right(localToWorld.Column(0)), Up(localToWorld.Column(1)) {}

    Vector3 ToWorld(Vector2 point) const { return Origin + Right * point.X + Up * point.Y; }
    bool IsCollapsed() const { return Cross(Right, Up).SqrMagnitude() <= 0; }

    /// The vector whose dot product with a world offset is that of `direction` with the same offset in the plane.
    Vector3 Gauge(Vector2 direction) const;

    /// Where the ray meets the plane, in the object's own units.
    std::optional<Vector2> Meet(const PointerRay& ray) const;

    Vector3 Origin;
    Vector3 Right = Vector3::Right;
    Vector3 Up = Vector3::Up;
};

}  // namespace Engine
