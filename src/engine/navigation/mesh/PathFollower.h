#pragma once

// Private to the navigation sources.
#include <recastnavigation/DetourPathCorridor.h>

#include "engine/navigation/mesh/Pathfinder.h"

namespace Engine {

/// Keeps a walker on the mesh and knows its way ahead. It lasts until the mesh changes.
class PathFollower {
public:
    struct Way {
        /// Of length 1 in x and z, or zero at the end.
        Vector2 Direction;
        /// Along the path, as far as it is looked ahead.
        float Remaining = 0;
    };

    PathFollower(Pathfinder& pathfinder, const MeshPlace& start);

    MeshPlace Place() const;
    Vector3 End() const;

    void HeadFor(const MeshPlace& target);
    Way LookAhead();
    /// Moves in x and z, sliding along the edges of the mesh.
    void Advance(Vector2 step);

private:
    Pathfinder& _pathfinder;
    dtPathCorridor _corridor;
};

}  // namespace Engine
