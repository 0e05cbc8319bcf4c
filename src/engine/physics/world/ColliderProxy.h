#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/geometry/CollisionShape.h"
#include "engine/physics/world/ColliderTree.h"
#include "engine/scene/Ref.h"

namespace Engine {

class Collider;
class FixedSolid;
class RigidBody;

/// A collider as the physics world last saw it. Each enabling makes a new one.
struct ColliderProxy {
    ColliderProxy(Engine::Collider& collider, std::uint64_t serial);
    ~ColliderProxy();

    Engine::Collider& Collider;
    /// Counts the enablings. Whatever has an order is ordered by this.
    const std::uint64_t Serial;

    CollisionShape Shape;
    bool IsTrigger = false;
    Ref<RigidBody> Body;
    /// None while the shape is collapsed.
    ColliderTree::Leaf* Leaf = nullptr;
    /// Its place among the colliders on a body; none without a body or while collapsed.
    ColliderTree::Leaf* BodiedLeaf = nullptr;
    /// For a solid without a body.
    std::unique_ptr<FixedSolid> Solid;

    /// Those it has entered and not left, by serial.
    std::vector<ColliderProxy*> Touching;
    /// The collider has changed since the members above were read.
    bool IsStale = false;
    /// More than its pose has changed, so its form, its body or its being a trigger may differ too.
    bool IsReshaped = false;
    /// It has changed since `Touching` was worked out.
    bool HasMoved = false;
};

}  // namespace Engine
