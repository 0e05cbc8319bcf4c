/*
 * Keeps a triangle list in a Bullet search tree and hands out the triangles near a region in the
 * engine's own vectors. The constructor checks the indices, then builds the tree over arrays that
 * the object holds. A query goes through the tree, whose callback turns each triangle into a
 * `Face`.
 */
#include "engine/physics/geometry/CollisionMesh.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

#include <algorithm>

#include "base/Errors.h"
#include "engine/physics/BulletMath.h"

namespace Engine {
namespace {

class FaceVisitor : public btTriangleCallback {
public:
    explicit FaceVisitor(const std::function<void(const Face&)>& visit) : _visit(visit) {}

    void processTriangle(btVector3* corners, int, int) override {
        _visit({{FromBullet(corners[0]), FromBullet(corners[1]), FromBullet(corners[2])}});
    }

private:
    const std::function<void(const Face&)>& _visit;
};

}  // namespace

CollisionMesh::CollisionMesh(std::vector<Vector3> vertices, std::vector<uint32_t> indices)
    : _vertices(std::move(vertices)), _indices(std::move(indices)) {
    // The empty test comes first, since an empty range has no maximum. Passing all three also
    // proves that there is a first vertex to start the bounds from.
    if (_indices.empty() || _indices.size() % 3 != 0 || std::ranges::max(_indices) >= _vertices.size()) {
        throw ArgumentError("A collision mesh needs whole triangles of its own vertices");
    }
    _bounds = {_vertices[0], _vertices[0]};
    for (const Vector3 vertex : _vertices) _bounds.Encapsulate(vertex);

    // Bullet keeps pointers into both vectors, not copies, so neither may be resized or replaced
    // while the tree lives.
    _triangles = std::make_unique<btTriangleIndexVertexArray>(
        _indices.size() / 3, reinterpret_cast<int*>(_indices.data()), 3 * sizeof(uint32_t), _vertices.size(),
        &_vertices[0].X, sizeof(Vector3));
    _tree = std::make_unique<btBvhTriangleMeshShape>(_triangles.get(), /*useQuantizedAabbCompression=*/true);
}

// Defined here because `unique_ptr` needs the complete Bullet types to delete them.
CollisionMesh::~CollisionMesh() = default;

void CollisionMesh::ForEachFace(const Base::Bounds& region, const std::function<void(const Face&)>& visit) const {
    if (!region.Intersects(_bounds)) return;
    FaceVisitor visitor{visit};
    _tree->processAllTriangles(&visitor, ToBullet(region.Min), ToBullet(region.Max));
}

}  // namespace Engine
