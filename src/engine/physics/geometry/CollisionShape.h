#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <variant>

#include "engine/physics/geometry/Face.h"

namespace Engine {

class CollisionMesh;

struct PlacedBox {
    Vector3 Center;
    Quaternion Rotation;
    /// Half the size.
    Vector3 Extents;

    bool operator==(const PlacedBox&) const = default;
};

/// All points within a radius of a segment. A sphere is a capsule whose ends meet.
struct PlacedCapsule {
    Vector3 From, To;
    float Radius = 0;

    static constexpr PlacedCapsule Sphere(Vector3 center, float radius) { return {center, center, radius}; }

    bool operator==(const PlacedCapsule&) const = default;
};

/// A surface, with no inside.
struct PlacedMesh {
    std::shared_ptr<const CollisionMesh> Mesh;
    Vector3 Position;
    Quaternion Rotation;
    Vector3 Scale = Vector3::One;

    Matrix4 Matrix() const { return Matrix4::Compose(Position, Rotation, Scale); }

    bool operator==(const PlacedMesh&) const = default;
};

/// What a collider takes up in the world.
using CollisionShape = std::variant<PlacedCapsule, PlacedBox, PlacedMesh>;

/// Where a ray meets a surface.
struct SurfaceHit {
    float Distance = 0;
    Vector3 Normal;
};

namespace ShapeMath {

/// A shape that has shrunk to nothing touches nothing.
bool IsCollapsed(const CollisionShape& shape);

Bounds BoundsOf(const CollisionShape& shape);

/// The point itself when it is inside.
Vector3 ClosestPoint(const CollisionShape& shape, Vector3 point);

/// Two meshes never overlap.
bool Overlap(const CollisionShape& a, const CollisionShape& b);

/// Where the ray, of a direction of length 1, enters. One that starts inside or behind the surface does not.
std::optional<SurfaceHit> Raycast(const CollisionShape& shape, Vector3 origin, Vector3 direction, float maxDistance);

/// Visits the triangles of a box or mesh whose bounds meet the region. A capsule has none.
void ForEachFace(const CollisionShape& shape, const Bounds& region, const std::function<void(const Face&)>& visit);

}  // namespace ShapeMath
}  // namespace Engine
