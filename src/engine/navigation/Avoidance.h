#pragma once

#include <span>

#include "base/Math.h"
#include "engine/scene/Object.h"

namespace Engine {

/// An agent as the others see it, from above.
struct CrowdMember {
    Vector3 Position;
    Vector2 Velocity;
    float Radius = 0;
    /// The lower number has the right of way.
    int Priority = 0;
};

/// The velocity, as fast as `self.Velocity`, that leads round the others on the way to a goal `remaining` ahead.
///
/// Agents steer but never push or block: whoever stands keeps its place, and whoever walks always arrives.
Vector2 SteerAround(const CrowdMember& self, Vector2 goal, float remaining, std::span<const CrowdMember> crowd);

}  // namespace Engine
