#pragma once

// Private to the navigation sources.
#include <recastnavigation/DetourNavMesh.h>

#include <vector>

namespace Engine {

/// Numbers the connected parts of a mesh, so that no search has to exhaust one to learn that there is no way.
class Islands {
public:
    explicit Islands(const dtNavMesh& mesh);

    int Of(dtPolyRef polygon) const { return _islands[IndexOf(polygon)]; }

private:
    size_t IndexOf(dtPolyRef polygon) const;
    void Flood(dtPolyRef start, int island);

    const dtNavMesh& _mesh;
    /// For each tile, the index of its first polygon.
    std::vector<size_t> _tileStarts;
    std::vector<int> _islands;
};

}  // namespace Engine
