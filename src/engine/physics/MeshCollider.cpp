#include "engine/physics/MeshCollider.h"

namespace Engine {

CollisionShape MeshCollider::Shape() const {
    return PlacedMesh{_mesh, Owner().Position(), Owner().Rotation(), Owner().WorldScale()};
}

}  // namespace Engine
