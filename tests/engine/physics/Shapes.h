/*
 * Builds the solids that the physics tests share, from full sizes and plain coordinates, so that
 * expected contacts are easy to work out.
 */
#pragma once

#include <functional>

#include "engine/physics/geometry/CollisionMesh.h"
#include "engine/physics/geometry/CollisionShape.h"

namespace Engine::Shapes {

inline PlacedBox Block(Vector3 center, Vector3 size, Vector3 degrees = {}) {
    // The placed box holds half sizes.
    return {center, Quaternion::Euler(degrees), size / 2};
}

/// Level ground at height 0.
inline PlacedBox Floor(float side = 200) {
    return Block({0, -0.5f, 0}, {side, 1, side});
}

// The axis runs from 0 to 4, and the round ends reach a radius beyond both.
inline PlacedCapsule Trunk(float x, float z, float radius) {
    return {{x, 0, z}, {x, 4, z}, radius};
}

/// Ground of one-metre squares around the origin.
inline std::shared_ptr<const CollisionMesh> Terrain(int side, const std::function<float(float, float)>& height) {
    std::vector<Vector3> vertices;
    std::vector<uint32_t> indices;
    const uint32_t row = side + 1;
    for (uint32_t i = 0; i < row * row; ++i) {
        const Vector3 at = Vector3(i % row, 0, i / row) - Vector3(side, 0, side) / 2;
        vertices.push_back(at.WithY(height(at.X, at.Z)));
        // Two triangles per square, wound so that their normals point up. With side 8, vertex 10
        // adds 0, 9, 10 and 0, 10, 1.
        if (i % row > 0 && i / row > 0) indices.insert(indices.end(), {i - row - 1, i - 1, i, i - row - 1, i, i - row});
    }
    return std::make_shared<CollisionMesh>(vertices, indices);
}

}  // namespace Engine::Shapes
