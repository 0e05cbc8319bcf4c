/*
 * Answers ray and sphere queries in two stages: the world's proxies are narrowed by bounds, layers
 * and trigger choice, then each remaining shape is tested exactly. Both queries share Near for the
 * first stage.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/physics/world/ColliderProxy.h"
#include "engine/physics/world/PhysicsWorld.h"

namespace Engine::Physics {
namespace {

/// Keeps an endless ray's bounds finite.
constexpr float LongestRay = 10'000;

std::vector<ColliderProxy*> Near(const CollisionShape& shape, LayerMask layers, TriggerQuery triggers) {
    std::vector<ColliderProxy*> near = PhysicsWorld::Current().Near(ShapeMath::BoundsOf(shape), layers);
    if (triggers == TriggerQuery::Ignore) std::erase_if(near, std::mem_fn(&ColliderProxy::IsTrigger));
    return near;
}

}  // namespace

std::optional<RaycastHit> Raycast(Vector3 origin, Vector3 direction, float maxDistance, LayerMask layers,
                                  TriggerQuery triggers) {
    // With unit length, hit distances are world units: a direction of (0, 0, 2) becomes (0, 0, 1),
    // and a distance of 5 lies 5 units away.
    direction = direction.Normalized();
    if (direction == Vector3::Zero) return std::nullopt;
    maxDistance = std::min(maxDistance, LongestRay);

    std::optional<RaycastHit> first;
    // The ray's path goes in as a capsule from origin to end, just to get bounds for the first
    // stage.
    for (const ColliderProxy* proxy : Near(PlacedCapsule{origin, origin + direction * maxDistance}, layers, triggers)) {
        const auto hit = ShapeMath::Raycast(proxy->Shape, origin, direction, maxDistance);
        // Candidates come in no order of distance, so all are tested; at equal distances the
        // earlier one stays.
        if (!hit || (first && hit->Distance >= first->Distance)) continue;
        first = RaycastHit{proxy->Collider, origin + direction * hit->Distance, hit->Normal, hit->Distance};
    }
    return first;
}

std::vector<Ref<Collider>> OverlapSphere(Vector3 center, float radius, LayerMask layers, TriggerQuery triggers) {
    const CollisionShape sphere = PlacedCapsule::Sphere(center, radius);
    std::vector<Ref<Collider>> found;
    for (const ColliderProxy* proxy : Near(sphere, layers, triggers)) {
        if (ShapeMath::Overlap(sphere, proxy->Shape)) found.emplace_back(proxy->Collider);
    }
    return found;
}

}  // namespace Engine::Physics
