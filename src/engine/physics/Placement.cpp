/*
 * Turns local measurements into world shapes, using the object's transform for positions and
 * unsigned scales for sizes.
 */
#include "engine/physics/Placement.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"

namespace Engine::Placement {
namespace {

Vector3 UnsignedScale(const SceneObject& object) {
    const Vector3 scale = object.WorldScale();
    // The larger of each component and its negative is its absolute value, so a mirroring scale of
    // -2 sizes like 2.
    return Max(scale, -scale);
}

}  // namespace

PlacedBox Box(const SceneObject& object, Vector3 center, Vector3 size) {
    return {object.TransformPoint(center), object.Rotation(), Max(size, {}) * UnsignedScale(object) / 2};
}

PlacedCapsule Capsule(const SceneObject& object, Vector3 center, float radius, float height, int axis) {
    const Vector3 scale = UnsignedScale(object);
    const float worldRadius = std::max(0.f, radius) * std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    Vector3 half;
    // Half the straight part. For radius 0.5, height 2, axis 1 and scale (1, 2, 3), the radius is
    // 0.5 * 3 = 1.5 and this is 2 * 2 / 2 - 1.5 = 0.5. When the caps use up the height, it is 0
    // and a sphere remains.
    half[axis] = std::max(0.f, height * scale[axis] / 2 - worldRadius);
    const Vector3 middle = object.TransformPoint(center);
    return {middle - object.Rotation() * half, middle + object.Rotation() * half, worldRadius};
}

PlacedCapsule Sphere(const SceneObject& object, Vector3 center, float radius) {
    const Vector3 scale = UnsignedScale(object);
    return PlacedCapsule::Sphere(object.TransformPoint(center),
                                 std::max(0.f, radius) * std::max({scale.X, scale.Y, scale.Z}));
}

}  // namespace Engine::Placement
