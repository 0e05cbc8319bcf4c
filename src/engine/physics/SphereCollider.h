#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

/// A ball, measured in its object's own space. With radius 0 it touches nothing.
class SphereCollider final : public Collider {
public:
    void Describe(Fields& fields) override;
    CollisionShape Shape() const override;

    Vector3 Center() const { return _center; }
    void SetCenter(Vector3 center) { Change(_center, center); }
    float Radius() const { return _radius; }
    void SetRadius(float radius) { Change(_radius, radius); }

private:
    Vector3 _center;
    float _radius = 0.5f;
};

}  // namespace Engine
