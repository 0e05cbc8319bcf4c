#pragma once

#include <memory>
#include <unordered_map>

namespace Engine {

class CollisionMesh;
struct Model;

/// The collision meshes of models, each made at its first use. Models last as long as the application.
class CollisionMeshLibrary {
public:
    /// The model's triangles at rest, without its water. Throws a `ContentError` when there are none.
    std::shared_ptr<const CollisionMesh> Of(const Model& model);

private:
    std::unordered_map<const Model*, std::shared_ptr<const CollisionMesh>> _meshes;
};

}  // namespace Engine
