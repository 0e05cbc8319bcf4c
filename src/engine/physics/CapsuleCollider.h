/*
 * Holds a capsule's measurements in local space; each setter goes through Change, so the collider
 * is marked stale only when the value really differs.
 */
#pragma once

#include "base/Enum.h"
#include "engine/physics/Collider.h"

namespace Engine {

// The order has to match the vector components, since Shape casts the axis to an index.
BOREA_ENUM(CapsuleAxis, X, Y, Z);

/// A capsule, measured in its object's own space. The height includes both caps.
class CapsuleCollider final : public Collider {
public:
    void Describe(Fields& fields) override;
    CollisionShape Shape() const override;

    Vector3 Center() const { return _center; }
    void SetCenter(Vector3 center) { Change(_center, center); }
    float Radius() const { return _radius; }
    void SetRadius(float radius) { Change(_radius, radius); }
    float Height() const { return _height; }
    void SetHeight(float height) { Change(_height, height); }
    CapsuleAxis Axis() const { return _axis; }
    void SetAxis(CapsuleAxis axis) { Change(_axis, axis); }

private:
    Vector3 _center;
    float _radius = 0.5f;
    // With the default radius of 0.5, the straight part between the caps is 2 - 2 * 0.5 = 1 long.
    float _height = 2;
    CapsuleAxis _axis = CapsuleAxis::Y;
};

}  // namespace Engine
