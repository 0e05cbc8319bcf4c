/*
 * Adds a ball's centre and radius to its base class's fields, and builds its collision shape from
 * its owner on request.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/physics/Placement.h"
#include "engine/scene/Fields.h"

namespace Engine {

void SphereCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("center", _center);
    fields("radius", _radius);
}

CollisionShape SphereCollider::Shape() const {
    return Placement::Sphere(Owner(), _center, _radius);
}

}  // namespace Engine
