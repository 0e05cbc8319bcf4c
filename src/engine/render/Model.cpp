#include "engine/render/Model.h"

#include <algorithm>

#include "engine/render/Mesh.h"

namespace Engine {

int Model::FindJoint(std::string_view name) const {
    const auto found = std::ranges::find(Joints, name, &Joint::Name);
    return found == Joints.end() ? -1 : static_cast<int>(found - Joints.begin());
}

size_t Model::TriangleCount() const {
    size_t count = 0;
    for (const Piece& piece : Pieces) count += piece.Mesh->Indices().size() / 3;
    return count;
}

}  // namespace Engine
