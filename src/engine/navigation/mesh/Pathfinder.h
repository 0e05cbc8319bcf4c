#pragma once

// Private to the navigation sources.
#include <recastnavigation/DetourNavMeshQuery.h>

#include <optional>
#include <vector>

#include "engine/navigation/NavMeshPath.h"
#include "engine/navigation/mesh/Islands.h"
#include "engine/navigation/mesh/TiledMesh.h"

namespace Engine {

/// A point on the navigation mesh. It is stale once the mesh has changed.
struct MeshPlace {
    dtPolyRef Polygon = 0;
    Vector3 Point;
};

/// The polygons that a path leads through.
struct MeshRoute {
    std::vector<dtPolyRef> Polygons;
    Vector3 End;
    bool IsComplete = false;
};

/// Answers questions about one navigation mesh.
class Pathfinder {
public:
    static constexpr int LongestRoute = 2048;
    /// How far beside the mesh a walker or a target may be and still count as on it.
    static constexpr float Leeway = 2;

    explicit Pathfinder(std::unique_ptr<TiledMesh> mesh);

    /// Makes these the obstacles, and tells whether the mesh changed.
    bool Carve(std::span<const Footprint> obstacles);

    std::optional<MeshPlace> Nearest(Vector3 point, float maxDistance) const;
    /// The nearest place however far it is. None only for a mesh without polygons.
    std::optional<MeshPlace> Nearest(Vector3 point) const { return NearestOn(std::nullopt, point); }
    std::optional<Vector3> ClosestEdge(const MeshPlace& place) const;

    /// Leads to the target, or as near to it as one can get.
    MeshRoute Route(const MeshPlace& from, const MeshPlace& to);
    NavMeshPath Path(const MeshPlace& from, const MeshPlace& to);

    dtNavMeshQuery& Query() { return _query; }
    const dtQueryFilter& Filter() const { return _filter; }

private:
    std::optional<MeshPlace> NearestOn(std::optional<int> island, Vector3 point, float maxDistance) const;
    std::optional<MeshPlace> NearestOn(std::optional<int> island, Vector3 point) const;
    bool IsInSight(const MeshPlace& from, Vector3 to) const;

    std::unique_ptr<TiledMesh> _mesh;
    /// Found when a route first needs them.
    std::optional<Islands> _islands;
    dtNavMeshQuery _query;
    dtQueryFilter _filter;
};

}  // namespace Engine
