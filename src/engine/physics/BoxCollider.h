#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

/// A box, measured in its object's own space.
class BoxCollider final : public Collider {
public:
    void Describe(Fields& fields) override;
    CollisionShape Shape() const override;

    Vector3 Center() const { return _center; }
    void SetCenter(Vector3 center) { Change(_center, center); }
    Vector3 Size() const { return _size; }
    void SetSize(Vector3 size) { Change(_size, size); }

private:
    Vector3 _center;
    Vector3 _size = Vector3::One;
};

}  // namespace Engine
