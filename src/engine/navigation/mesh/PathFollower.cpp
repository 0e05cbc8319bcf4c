/*
 * Steers one walker along a Detour corridor, the chain of polygons from its place to its target.
 * HeadFor fills the corridor with a route, LookAhead reads the next corners from it, and Advance
 * moves the near end along. Until HeadFor is called, the target is the start itself.
 */
#include "engine/navigation/mesh/PathFollower.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr int CornersAhead = 4;
/// How far ahead short cuts are looked for.
constexpr float SightRange = 30;

Vector3 ToVector(const float* xyz) {
    return {xyz[0], xyz[1], xyz[2]};
}

}  // namespace

PathFollower::PathFollower(Pathfinder& pathfinder, const MeshPlace& start) : _pathfinder(pathfinder) {
    // A step aside or a short cut may add polygons to the longest route.
    _corridor.init(Pathfinder::LongestRoute + 64);
    _corridor.reset(start.Polygon, &start.Point.X);
}

MeshPlace PathFollower::Place() const {
    return {_corridor.getFirstPoly(), ToVector(_corridor.getPos())};
}

Vector3 PathFollower::End() const {
    return ToVector(_corridor.getTarget());
}

void PathFollower::HeadFor(const MeshPlace& target) {
    const MeshRoute route = _pathfinder.Route(Place(), target);
    // The route's own end is used, as it differs from the target when that cannot be reached.
    _corridor.setCorridor(&route.End.X, route.Polygons.data(), route.Polygons.size());
}

PathFollower::Way PathFollower::LookAhead() {
    std::array<Vector3, CornersAhead> corners;
    std::array<unsigned char, CornersAhead> flags;
    std::array<dtPolyRef, CornersAhead> polygons;
    const auto findCorners = [&] {
        return _corridor.findCorners(&corners[0].X, flags.data(), polygons.data(), CornersAhead, &_pathfinder.Query(),
                                     &_pathfinder.Filter());
    };
    int count = findCorners();
    if (count > 1) {
        // The range is also the ray's length, so it is capped at the corner after the next. A
        // short cut changes the corridor, hence the second search.
        const float range = std::min(SightRange, Distance(Place().Point.XZ(), corners[1].XZ()));
        _corridor.optimizePathVisibility(&corners[1].X, range, &_pathfinder.Query(), &_pathfinder.Filter());
        count = findCorners();
    }

    Vector2 at = Place().Point.XZ();
    Way way{((count > 0 ? corners[0] : End()).XZ() - at).Normalized()};
    // Legs of 3 and 4 m give 7. Beyond the last corner found, the rest counts as a straight line,
    // so a winding path may be longer.
    for (int i = 0; i < count; ++i) way.Remaining += Distance(std::exchange(at, corners[i].XZ()), corners[i].XZ());
    way.Remaining += Distance(at, End().XZ());
    return way;
}

void PathFollower::Advance(Vector2 step) {
    const Vector3 wanted = Place().Point + Vector3{step.X, 0, step.Y};
    _corridor.movePosition(&wanted.X, &_pathfinder.Query(), &_pathfinder.Filter());
}

}  // namespace Engine
