#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

/// The surface of a model or terrain. It blocks from the front only and has no inside.
class MeshCollider final : public Collider {
public:
    CollisionShape Shape() const override;

    void SetMesh(std::shared_ptr<const CollisionMesh> mesh) { Change(_mesh, std::move(mesh)); }

private:
    std::shared_ptr<const CollisionMesh> _mesh;
};

}  // namespace Engine
