#pragma once

#include <optional>

#include "engine/render/Mesh.h"
#include "engine/render/recipes/Solid.h"

namespace Engine {

/// Collects solids into one mesh, giving them normals and baking their shading into the vertex colours. Triangles
/// that lie wholly within closed, convex solids of the same joint can never be seen, and can be left out.
class MeshWriter {
public:
    struct Finish {
        bool IsSmooth = false;
        float Glow = 0;
        /// The colour that the solid fades to at its highest point.
        std::optional<Base::Color> TopColor;
        /// The joint's index, or -1 for the root.
        int Joint = -1;
    };

    /// Walls darken from `footHeight` down to the ground.
    explicit MeshWriter(float footHeight) : _footHeight(footHeight) {}

    void Write(const Solid& solid, const Finish& finish);
    /// Moves everything written so far for one joint.
    void Move(int joint, const Base::Matrix4& motion);

    /// Everything written so far, as one mesh.
    std::shared_ptr<Mesh> Build() const { return std::make_shared<Mesh>(_vertices, _indices); }
    /// The same without the triangles that no camera can see, or none when every triangle may be seen.
    std::shared_ptr<Mesh> BuildSeen() const;

private:
    /// A solid as written. If it is closed and convex, what lies within it is hidden from every side.
    struct Occluder {
        uint8_t Joint;
        std::vector<Base::Vector3> Points;
        std::vector<std::vector<int>> Faces;
        /// Where its triangles end in the indices.
        size_t IndicesEnd = 0;
    };

    Base::Color Shade(Base::Color color, Base::Vector3 position, Base::Vector3 normal) const;
    uint32_t Append(const Vertex& vertex, size_t reuseFrom);

    float _footHeight;
    std::vector<Vertex> _vertices;
    std::vector<uint32_t> _indices;
    std::vector<Occluder> _occluders;
};

}  // namespace Engine
