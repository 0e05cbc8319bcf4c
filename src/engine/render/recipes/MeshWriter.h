#pragma once

#include <optional>

#include "engine/render/Mesh.h"
#include "engine/render/recipes/Solid.h"

namespace Engine {

/// Collects solids into one mesh, giving them normals and baking their shading into the vertex colours.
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

    std::shared_ptr<Mesh> Build() { return std::make_shared<Mesh>(std::move(_vertices), std::move(_indices)); }

private:
    Base::Color Shade(Base::Color color, Base::Vector3 position, Base::Vector3 normal) const;
    uint32_t Append(const Vertex& vertex, size_t reuseFrom);

    float _footHeight;
    std::vector<Vertex> _vertices;
    std::vector<uint32_t> _indices;
};

}  // namespace Engine
