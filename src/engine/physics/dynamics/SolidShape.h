#pragma once

#include <btBulletCollisionCommon.h>

#include <memory>

#include "engine/physics/geometry/CollisionShape.h"

namespace Engine {

/// A collision shape in Bullet's terms.
struct SolidShape {
    /// Keeps a mesh's triangles alive.
    CollisionShape Source;
    std::unique_ptr<btCollisionShape> Shape;
    btTransform Pose;

    static SolidShape Of(const CollisionShape& shape);
    /// As `Of`, but a mesh counts as the box around it: surfaces cannot collide with each other.
    static SolidShape ConvexOf(const CollisionShape& shape);

    /// Whether the two differ in nothing but their pose.
    bool HasFormOf(const SolidShape& other) const;
    /// Takes the pose of a shape of the form that it was made from. False, and left as it was, for any other.
    bool Follow(const CollisionShape& shape);
};

}  // namespace Engine
