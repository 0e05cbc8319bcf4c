/*
 * Finds the nearest place on the mesh, the polygons that lead to a target and the corners of a
 * path. Route compares islands first and swaps an unreachable target for the nearest place on the
 * walker's own island, then lets Detour search. Path straightens that route and skips corners that
 * are not needed. Carving drops the islands when it changes the mesh, and the next route numbers
 * them again.
 */
#include "engine/navigation/mesh/Pathfinder.h"

#include <algorithm>

#include "base/Errors.h"

namespace Engine {
namespace {

/// A search that runs out of nodes ends short of its target.
constexpr int SearchNodes = 32768;
constexpr int MostCorners = 256;

template <class Visit>
class PolygonVisitor : public dtPolyQuery {
public:
    // The visitor is copied, so it must hand out its results through captured references.
    explicit PolygonVisitor(Visit visit) : _visit(visit) {}

    void process(const dtMeshTile*, dtPoly**, dtPolyRef* polygons, int count) override {
        std::for_each_n(polygons, count, _visit);
    }

private:
    Visit _visit;
};

}  // namespace

Pathfinder::Pathfinder(std::unique_ptr<TiledMesh> mesh) : _mesh(std::move(mesh)) {
    // The query keeps a pointer to the mesh, so _mesh must outlive it and not be replaced.
    if (dtStatusFailed(_query.init(&_mesh->Polygons(), SearchNodes))) {
        throw InvalidOperationError("The navigation mesh has no room for its searches");
    }
}

bool Pathfinder::Carve(std::span<const Footprint> obstacles) {
    const bool changed = _mesh->Carve(obstacles);
    if (changed) _islands.reset();
    return changed;
}

std::optional<MeshPlace> Pathfinder::Nearest(Vector3 point, float maxDistance) const {
    return NearestOn(std::nullopt, point, maxDistance);
}

std::optional<MeshPlace> Pathfinder::NearestOn(std::optional<int> island, Vector3 point, float maxDistance) const {
    const Bounds around = Grown({point, point}, maxDistance);
    const Bounds volume = Grown(_mesh->Volume(), 1);
    if (!around.Intersects(volume)) return std::nullopt;

    std::optional<MeshPlace> nearest;
    PolygonVisitor visitor{[&](dtPolyRef polygon) {
        // Needs _islands to be filled whenever an island is given; Route sees to that.
        if (island && _islands->Of(polygon) != *island) return;
        MeshPlace place{polygon};
        _query.closestPointOnPoly(polygon, &point.X, &place.Point.X, nullptr);
        if (Distance(point, place.Point) > maxDistance) return;
        // The limit shrinks to the best distance so far, so a farther polygon cannot replace a
        // nearer one.
        maxDistance = Distance(point, place.Point);
        nearest = place;
    }};
    // Polygons are found by their corners, and the ground between those may lie higher or lower.
    const Bounds searched{Max(around.Min, volume.Min).WithY(volume.Min.Y),
                          Min(around.Max, volume.Max).WithY(volume.Max.Y)};
    const Vector3 center = searched.Center();
    const Vector3 extents = searched.Extents();
    _query.queryPolygons(&center.X, &extents.X, &_filter, &visitor);
    return nearest;
}

std::optional<MeshPlace> Pathfinder::NearestOn(std::optional<int> island, Vector3 point) const {
    // From the point to the centre and on by half the diagonal: no part of the volume is farther
    // away.
    const float farthest = Distance(point, _mesh->Volume().Center()) + _mesh->Volume().Extents().Magnitude();
    // Starts small because most of the cost is in the polygons within range. If the farthest is
    // 100, it tries 2, 8, 32 and 128, and the last try decides.
    for (float distance = Leeway;; distance *= 4) {
        const auto place = NearestOn(island, point, distance);
        if (place || !(distance < farthest)) return place;
    }
}

std::optional<Vector3> Pathfinder::ClosestEdge(const MeshPlace& place) const {
    const float farthest = _mesh->Volume().Size().Magnitude();
    float distance = 0;
    Vector3 edge, normal;
    const dtStatus status =
        _query.findDistanceToWall(place.Polygon, &place.Point.X, farthest, &_filter, &distance, &edge.X, &normal.X);
    // No two places on the mesh are as far apart as the search radius, so a distance that is not
    // below it means no edge was met.
    return dtStatusSucceed(status) && distance < farthest ? std::optional(edge) : std::nullopt;
}

MeshRoute Pathfinder::Route(const MeshPlace& from, const MeshPlace& to) {
    if (!_islands) _islands.emplace(_mesh->Polygons());
    const int island = _islands->Of(from.Polygon);
    const bool isReachable = _islands->Of(to.Polygon) == island;
    // If the island yields no place, the walker's own becomes the end.
    const MeshPlace end = isReachable ? to : NearestOn(island, to.Point).value_or(from);

    std::array<dtPolyRef, LongestRoute> polygons;
    int count = 0;
    _query.findPath(from.Polygon, end.Polygon, &from.Point.X, &end.Point.X, &_filter, polygons.data(), &count,
                    LongestRoute);
    // A failed search gives a route that stays where it is and is not complete.
    if (count == 0) return {{from.Polygon}, from.Point};

    MeshRoute route{{polygons.begin(), polygons.begin() + count}, end.Point, isReachable};
    // Short of nodes or of room for polygons, the search ends in another polygon than asked. The
    // end is then moved to that polygon's point closest to the goal.
    if (route.Polygons.back() != end.Polygon) {
        route.IsComplete = false;
        _query.closestPointOnPoly(route.Polygons.back(), &end.Point.X, &route.End.X, nullptr);
    }
    return route;
}

NavMeshPath Pathfinder::Path(const MeshPlace& from, const MeshPlace& to) {
    const MeshRoute route = Route(from, to);
    std::array<Vector3, MostCorners> corners;
    std::array<dtPolyRef, MostCorners> entered{};
    int count = 0;
    _query.findStraightPath(&from.Point.X, &route.End.X, route.Polygons.data(), route.Polygons.size(), &corners[0].X,
                            nullptr, entered.data(), &count, MostCorners);
    if (count == 0) return {};

    // A full array may have cut the path off, so 256 corners count as partial.
    const bool isComplete = route.IsComplete && count < MostCorners;
    NavMeshPath path{isComplete ? NavMeshPathStatus::PathComplete : NavMeshPathStatus::PathPartial, {corners[0]}};
    // The search goes from edge to edge and may bend round the corner of a tile in open ground.
    for (int at = 0; at < count - 1;) {
        // The next corner is taken untested, so the loop moves on. If corners 2 and 3 are in sight
        // of corner 0 and 4 is not, 1 and 2 are dropped and the search resumes at 3.
        int next = at + 1;
        while (next + 1 < count && IsInSight({entered[at], corners[at]}, corners[next + 1])) ++next;
        path.Corners.push_back(corners[next]);
        at = next;
    }
    return path;
}

bool Pathfinder::IsInSight(const MeshPlace& from, Vector3 to) const {
    // A corner belongs to several polygons; a little way on, the line is in one of them.
    const Vector3 ahead = MoveTowards(from.Point, to, 0.02f);
    // Corners lie on the edge of the mesh, so the ray stops just short of this one lest it hit the
    // wall there.
    const Vector3 before = MoveTowards(to, from.Point, 0.02f);
    const MeshPlace start = Nearest(ahead, Leeway / 4).value_or(from);

    std::array<dtPolyRef, MostCorners> crossed;
    dtRaycastHit hit{.path = crossed.data(), .maxPath = MostCorners};
    const dtStatus status = _query.raycast(start.Polygon, &start.Point.X, &before.X, &_filter, 0, &hit);
    // Detour adds detail bits to the status when the list of crossed polygons overflows. Comparing
    // with plain success rejects that too, since the last polygon would then not be the one at the
    // end.
    if (status != DT_SUCCESS || hit.t < 1 || hit.pathCount == 0) return false;

    // The ray knows no heights, and may have ended on another storey.
    Vector3 end;
    _query.closestPointOnPoly(crossed[hit.pathCount - 1], &to.X, &end.X, nullptr);
    return Distance(end, to) < Leeway / 4;
}

}  // namespace Engine
