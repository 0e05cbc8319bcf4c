/*
 * Merges the pieces of a model into one triangle mesh and keeps it under the model's address, so
 * later calls share the same mesh.
 */
#include "engine/physics/CollisionMeshLibrary.h"

#include "base/Errors.h"
#include "engine/physics/geometry/CollisionMesh.h"
#include "engine/render/Mesh.h"
#include "engine/render/Model.h"

namespace Engine {

std::shared_ptr<const CollisionMesh> CollisionMeshLibrary::Of(const Model& model) {
    // If the build below throws, this slot stays null and the next call tries again.
    auto& mesh = _meshes[&model];
    if (mesh) return mesh;

    std::vector<Vector3> vertices;
    std::vector<uint32_t> indices;
    for (const Model::Piece& piece : model.Pieces) {
        if (piece.IsWater) continue;
        // Indices go first, while the size still counts earlier pieces only: after 4 vertices,
        // index 0 becomes 4.
        for (const uint32_t index : piece.Mesh->Indices()) indices.push_back(vertices.size() + index);
        for (const Vertex& vertex : piece.Mesh->Vertices()) vertices.push_back(vertex.Position);
    }
    if (indices.empty()) throw ContentError("the model " + model.Name + " has nothing to collide with");
    mesh = std::make_shared<CollisionMesh>(std::move(vertices), std::move(indices));
    return mesh;
}

}  // namespace Engine
