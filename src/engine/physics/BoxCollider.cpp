/*
 * Exposes a box's center and size as fields and has Placement work out the world shape afresh at
 * each request.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/physics/Placement.h"
#include "engine/scene/Fields.h"

namespace Engine {

void BoxCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("center", _center);
    fields("size", _size);
}

CollisionShape BoxCollider::Shape() const {
    return Placement::Box(Owner(), _center, _size);
}

}  // namespace Engine
