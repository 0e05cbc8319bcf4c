#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "base/Math.h"
#include "engine/render/DrawList.h"
#include "engine/render/passes/MeshPassParts.h"

namespace Engine::MeshPassParts {

/// Puts the triangles of the large opaque meshes that are drawn alone in order, nearest the camera first, once the
/// camera has turned far enough from the way they were put in order for.
class TriangleOrder {
public:
    /// `ready` gives the device's copy of a mesh, with its vertices as they are now.
    void Order(const DrawList& list, const std::vector<Batch>& opaque,
               const std::function<DeviceMesh&(const Mesh&)>& ready);
    /// In the last picture: the meshes put in order anew, and those whose order was kept.
    int Made() const { return _made; }
    int Kept() const { return _kept; }

private:
    void Order(const DrawList& list, const Entry& entry, DeviceMesh& copy, Base::Vector3 way);

    std::vector<std::pair<float, uint32_t>> _triangleDepths;
    std::vector<uint32_t> _orderedIndices;
    unsigned _pictures = 0;
    int _made = 0;
    int _kept = 0;
};

}  // namespace Engine::MeshPassParts
