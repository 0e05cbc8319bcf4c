#pragma once

#include "engine/physics/geometry/CollisionShape.h"

namespace Engine {

class SceneObject;

/// Shapes given in an object's own space, as they lie in the world. A negative size counts as none.
namespace Placement {

PlacedBox Box(const SceneObject& object, Vector3 center, Vector3 size);

/// It stays round: the radius takes the larger of the scales across the axis. The height includes both caps.
PlacedCapsule Capsule(const SceneObject& object, Vector3 center, float radius, float height, int axis);

/// The radius takes the largest of the three scales.
PlacedCapsule Sphere(const SceneObject& object, Vector3 center, float radius);

}  // namespace Placement
}  // namespace Engine
