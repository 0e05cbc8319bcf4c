#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/physics/geometry/Face.h"

class btBvhTriangleMeshShape;
class btTriangleIndexVertexArray;

namespace Engine {

/// Triangles in a search tree, shared by all mesh colliders of the same model.
class CollisionMesh {
public:
    /// Throws an `ArgumentError` unless the indices make at least one triangle of these vertices.
    CollisionMesh(std::vector<Vector3> vertices, std::vector<uint32_t> indices);
    ~CollisionMesh();

    const Base::Bounds& Bounds() const { return _bounds; }
    /// Visits the triangles whose bounds meet the region.
    void ForEachFace(const Base::Bounds& region, const std::function<void(const Face&)>& visit) const;
    btBvhTriangleMeshShape& Tree() const { return *_tree; }

private:
    std::vector<Vector3> _vertices;
    std::vector<uint32_t> _indices;
    Base::Bounds _bounds;
    std::unique_ptr<btTriangleIndexVertexArray> _triangles;
    std::unique_ptr<btBvhTriangleMeshShape> _tree;
};

}  // namespace Engine
