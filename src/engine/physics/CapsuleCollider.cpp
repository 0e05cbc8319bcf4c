/*
 * Exposes a capsule's measurements as fields and leaves the scaling to Placement.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/physics/Placement.h"
#include "engine/scene/Fields.h"

namespace Engine {

void CapsuleCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("center", _center);
    fields("radius", _radius);
    fields("height", _height);
    fields("axis", _axis);
}

CollisionShape CapsuleCollider::Shape() const {
    // The axis goes over as a number because Placement subscripts vectors with it.
    return Placement::Capsule(Owner(), _center, _radius, _height, static_cast<int>(_axis));
}

}  // namespace Engine
