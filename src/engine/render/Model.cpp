/*
 * Finds joints by name and measures the mesh they carry, as a triangle total or as the box of one
 * joint's subtree.
 */
#include "engine/render/Model.h"

#include <algorithm>
#include <optional>

#include "engine/render/Mesh.h"

namespace Engine {

int Model::FindJoint(std::string_view name) const {
    const auto found = std::ranges::find(Joints, name, &Joint::Name);
    return found == Joints.end() ? -1 : static_cast<int>(found - Joints.begin());
}

Base::Bounds Model::BoundsOf(int joint) const {
    std::optional<Base::Bounds> bounds;
    for (const Vertex& vertex : Pieces.front().Mesh->Vertices()) {
        // Vertices count joints from 1, so 0 becomes -1, carried by none. Parents have lower
        // indices than their children, so the climb ends at `joint` or below it.
        int carrier = vertex.Joint - 1;
        while (carrier > joint) carrier = Joints[carrier].Parent;
        if (carrier != joint) continue;
        if (!bounds) bounds = {vertex.Position, vertex.Position};
        bounds->Encapsulate(vertex.Position);
    }
    return bounds.value_or(Base::Bounds{Joints[joint].Position, Joints[joint].Position});
}

size_t Model::TriangleCount() const {
    size_t count = 0;
    for (const Piece& piece : Pieces) count += piece.Mesh->Indices().size() / 3;
    return count;
}

}  // namespace Engine
