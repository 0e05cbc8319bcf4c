#pragma once

#include <string>

#include "engine/physics/Collider.h"

namespace Engine {

/// The surface of a model or terrain: the one it names, else the one its object shows when it wakes.
/// It blocks from the front only and has no inside.
class MeshCollider final : public Collider {
public:
    void Describe(Fields& fields) override;
    CollisionShape Shape() const override;

    void SetMesh(std::shared_ptr<const CollisionMesh> mesh) { Change(_mesh, std::move(mesh)); }

private:
    void Awake() override;

    std::string _modelName;
    std::shared_ptr<const CollisionMesh> _mesh;
};

}  // namespace Engine
