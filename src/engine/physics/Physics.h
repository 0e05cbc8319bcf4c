#pragma once

#include <optional>
#include <vector>

#include "engine/physics/Collider.h"

namespace Engine {

enum class TriggerQuery { Include, Ignore };

struct RaycastHit {
    Ref<Engine::Collider> Collider;
    Vector3 Point;
    Vector3 Normal;
    float Distance = 0;
};

/// Questions about the enabled colliders, as they are at this moment.
namespace Physics {

inline constexpr Vector3 Gravity{0, -9.81f, 0};

/// The first collider that the ray enters; not one that it starts in. The direction may have any length.
std::optional<RaycastHit> Raycast(Vector3 origin, Vector3 direction, float maxDistance,
                                  LayerMask layers = LayerMask::All(), TriggerQuery triggers = TriggerQuery::Include);

/// In the order in which they were enabled.
std::vector<Ref<Collider>> OverlapSphere(Vector3 center, float radius, LayerMask layers = LayerMask::All(),
                                         TriggerQuery triggers = TriggerQuery::Include);

}  // namespace Physics
}  // namespace Engine
