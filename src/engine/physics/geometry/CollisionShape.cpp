/*
 * Answers geometric queries on capsules, boxes and meshes: bounds, nearest point, overlap, ray hit
 * and surface triangles. The public functions at the end dispatch on the variant to an overload
 * for the kind of shape. Mesh queries go through `VisitFaces`, which hands world-space triangles
 * to tests for a single face. An overlap with a capsule is searched along its segment, while a box
 * against a box or triangle looks for a separating axis. Nothing is stored between calls.
 */
#include "engine/physics/geometry/CollisionShape.h"

#include <algorithm>

#include "engine/physics/geometry/CollisionMesh.h"

namespace Engine::ShapeMath {
namespace {

using FaceVisit = std::function<void(const Face&)>;

constexpr float SmallestSize = 1e-4f;
constexpr std::array<Vector3, 3> UnitAxes{Vector3::Right, Vector3::Up, Vector3::Forward};

Bounds LocalBounds(const PlacedBox& box) {
    return {-box.Extents, box.Extents};
}

Vector3 ToLocal(const PlacedBox& box, Vector3 point) {
    return box.Rotation.Inverse() * (point - box.Center);
}

Vector3 ToWorld(const PlacedBox& box, Vector3 point) {
    return box.Center + box.Rotation * point;
}

// The length does not matter: a capsule whose ends meet is still a sphere.
bool Collapsed(const PlacedCapsule& capsule) {
    return capsule.Radius < SmallestSize;
}

// One flat axis leaves a plate that can still be touched, as with extents (1, 0, 1). Two leave
// only a line, as with (0, 0, 1).
bool Collapsed(const PlacedBox& box) {
    const int flatAxes =
        (box.Extents.X < SmallestSize) + (box.Extents.Y < SmallestSize) + (box.Extents.Z < SmallestSize);
    return flatAxes > 1;
}

// Unlike a box, a mesh collapses with a single flat axis, because its matrix then has no inverse
// to bring a region into mesh space.
bool Collapsed(const PlacedMesh& mesh) {
    return !mesh.Mesh ||
           std::min({std::abs(mesh.Scale.X), std::abs(mesh.Scale.Y), std::abs(mesh.Scale.Z)}) < SmallestSize;
}

Bounds Enclose(const PlacedCapsule& capsule) {
    return Grown({Min(capsule.From, capsule.To), Max(capsule.From, capsule.To)}, capsule.Radius);
}

Bounds Enclose(const PlacedBox& box) {
    return LocalBounds(box).Transformed(Matrix4::Compose(box.Center, box.Rotation, Vector3::One));
}

Bounds Enclose(const PlacedMesh& mesh) {
    return mesh.Mesh ? mesh.Mesh->Bounds().Transformed(mesh.Matrix()) : Bounds{mesh.Position, mesh.Position};
}

void VisitFaces(const PlacedCapsule&, const Bounds&, const FaceVisit&) {}

void VisitFaces(const PlacedBox& box, const Bounds& region, const FaceVisit& visit) {
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-1.f, 1.f}) {
            const Vector3 middle = ToWorld(box, UnitAxes[axis] * box.Extents * side);
            // The side flips u but not v, which reverses the winding, so that opposite sides of
            // the box get opposite normals.
            const Vector3 u = box.Rotation * (UnitAxes[(axis + 1) % 3] * box.Extents * side);
            const Vector3 v = box.Rotation * (UnitAxes[(axis + 2) % 3] * box.Extents);
            for (const float half : {-1.f, 1.f}) {
                // The two triangles share the diagonal from -(u + v) to u + v; `half` picks the
                // corner on one side of it or the other.
                const Face face{{middle - (u + v) * half, middle + (u - v) * half, middle + (u + v) * half}};
                if (face.Bounds().Intersects(region)) visit(face);
            }
        }
    }
}

void VisitFaces(const PlacedMesh& mesh, const Bounds& region, const FaceVisit& visit) {
    // Must come before the lines below, which follow the mesh pointer and invert the matrix.
    if (Collapsed(mesh)) return;
    const Matrix4 matrix = mesh.Matrix();
    // An odd number of negative scales turns the winding around: (-1, 1, 1) does, (-1, -1, 1) does
    // not. Swapping two corners turns it back, so that normals keep pointing out of the front.
    const bool isMirrored = mesh.Scale.X * mesh.Scale.Y * mesh.Scale.Z < 0;
    mesh.Mesh->ForEachFace(region.Transformed(matrix.AffineInverse()), [&](Face face) {
        for (Vector3& corner : face.Corners) corner = matrix.TransformPoint(corner);
        if (isMirrored) std::swap(face.Corners[1], face.Corners[2]);
        // The region grew when its box was turned into mesh space, so the tree also returns
        // triangles that miss the region in the world.
        if (face.Bounds().Intersects(region)) visit(face);
    });
}

Vector3 Closest(const PlacedCapsule& capsule, Vector3 point) {
    // Walks from the axis towards the point, by the radius at most. With radius 1, a point 3 away
    // from the axis gives one at 1, and a point 0.5 away gives itself.
    return MoveTowards(ClosestOnSegment(capsule.From, capsule.To, point), point, capsule.Radius);
}

Vector3 Closest(const PlacedBox& box, Vector3 point) {
    const Vector3 local = ToLocal(box, point);
    // An inside point is returned untouched rather than rotated there and back, so its distance to
    // the box is exactly 0.
    return LocalBounds(box).Contains(local) ? point : ToWorld(box, LocalBounds(box).ClosestPoint(local));
}

Vector3 Closest(const Face& face, Vector3 point) {
    return face.ClosestPoint(point);
}

Vector3 Closest(const PlacedMesh& mesh, Vector3 point) {
    std::optional<Vector3> closest;
    // The region holds the whole mesh, so this looks at all its triangles. The margin keeps
    // rounding from dropping those on the boundary.
    VisitFaces(mesh, Grown(Enclose(mesh), SmallestSize), [&](const Face& face) {
        const Vector3 candidate = face.ClosestPoint(point);
        if (!closest || Distance(candidate, point) < Distance(*closest, point)) closest = candidate;
    });
    return closest.value_or(mesh.Position);
}

/// The distance to a convex shape has one minimum along the capsule's segment, which halving finds.
template <class Convex>
bool Touch(const PlacedCapsule& capsule, const Convex& convex) {
    // Sixteen halvings narrow the search to 1/65536 of the segment.
    constexpr int Halvings = 16;
    const Vector3 axis = capsule.To - capsule.From;
    float low = 0;
    float high = 1;
    for (int i = 0; i < Halvings; ++i) {
        const float middle = (low + high) / 2;
        const Vector3 point = capsule.From + axis * middle;
        const Vector3 gap = Closest(convex, point) - point;
        const float distance = gap.Magnitude();
        if (distance <= capsule.Radius) return true;
        // The distance cannot shrink faster than the point moves, and the rest of the interval is
        // at most this far away. With length 2, radius 0.5 and a distance of 1.6 at the middle,
        // 1.6 - 2 * 0.5 = 0.6 rules out contact at once. A sphere has length 0 and is decided in
        // the first round.
        if (distance - axis.Magnitude() * (high - middle) > capsule.Radius) return false;
        (Dot(gap, axis) > 0 ? low : high) = middle;
    }
    return false;
}

/// A box or a triangle, as the separating-axis test sees it.
struct Polytope {
    std::array<Vector3, 3> Normals;
    std::array<Vector3, 3> Edges;
};

Polytope Directions(const PlacedBox& box) {
    const std::array axes{box.Rotation * UnitAxes[0], box.Rotation * UnitAxes[1], box.Rotation * UnitAxes[2]};
    return {axes, axes};
}

Polytope Directions(const Face& face) {
    const auto& [a, b, c] = face.Corners;
    return {{face.Normal()}, {b - a, c - b, a - c}};
}

std::pair<float, float> Project(const PlacedBox& box, Vector3 axis) {
    // In the box's own frame, each extent adds its share of the axis. Extents (1, 2, 3) on the
    // local axis (0.6, 0.8, 0) reach 0.6 + 1.6 = 2.2 to either side of the centre.
    const Vector3 reach = (box.Rotation.Inverse() * axis) * box.Extents;
    const float half = std::abs(reach.X) + std::abs(reach.Y) + std::abs(reach.Z);
    return {Dot(box.Center, axis) - half, Dot(box.Center, axis) + half};
}

std::pair<float, float> Project(const Face& face, Vector3 axis) {
    return std::minmax({Dot(face.Corners[0], axis), Dot(face.Corners[1], axis), Dot(face.Corners[2], axis)});
}

template <class Convex>
bool Touch(const PlacedBox& box, const Convex& convex) {
    // Intervals that only meet at an end do not separate, so touching counts as overlap. An axis
    // of zero puts both shapes at 0 and separates nothing.
    const auto separates = [&](Vector3 axis) {
        const auto [boxLow, boxHigh] = Project(box, axis);
        const auto [low, high] = Project(convex, axis);
        return boxLow > high || low > boxHigh;
    };
    const Polytope first = Directions(box);
    const Polytope second = Directions(convex);
    // The few face normals go first, as they often spare the nine edge pairs below.
    if (std::ranges::any_of(first.Normals, separates) || std::ranges::any_of(second.Normals, separates)) return false;
    for (const Vector3 a : first.Edges) {
        for (const Vector3 b : second.Edges) {
            if (separates(Cross(a, b).Normalized())) return false;
        }
    }
    return true;
}

template <class Convex>
bool TouchesMesh(const Convex& convex, const PlacedMesh& mesh) {
    bool touches = false;
    // A visit cannot be stopped, but after the first contact the remaining triangles cost no
    // further test.
    const FaceVisit test = [&](const Face& face) { touches = touches || Touch(convex, face); };
    // A wide area over the ground nearly always touches right under its middle, which spares it the other triangles.
    const Bounds bounds = Enclose(convex);
    VisitFaces(mesh, {bounds.Center().WithY(bounds.Min.Y), bounds.Center().WithY(bounds.Max.Y)}, test);
    if (!touches) VisitFaces(mesh, bounds, test);
    return touches;
}

struct OverlapTest {
    bool operator()(const PlacedCapsule& a, const PlacedCapsule& b) const { return Touch(a, b); }
    bool operator()(const PlacedCapsule& a, const PlacedBox& b) const { return Touch(a, b); }
    bool operator()(const PlacedCapsule& a, const PlacedMesh& b) const { return TouchesMesh(a, b); }
    bool operator()(const PlacedBox& a, const PlacedBox& b) const { return Touch(a, b); }
    bool operator()(const PlacedBox& a, const PlacedMesh& b) const { return TouchesMesh(a, b); }
    bool operator()(const PlacedMesh&, const PlacedMesh&) const { return false; }
    // Takes the pairs that are listed only the other way round, such as mesh and box, and swaps
    // them. A new kind of shape needs its pairs listed in at least one order, or this would call
    // itself without end.
    bool operator()(const auto& a, const auto& b) const { return (*this)(b, a); }
};

/// How far a ray that starts at `offset` from a centre goes before it comes within the radius.
std::optional<float> EnterRadius(Vector3 offset, Vector3 direction, float radius) {
    // Solves |offset + direction * t| = radius for t. The direction may be shorter than 1, as when
    // the part along a capsule's axis is removed, and t still counts along the full ray. From 5 in
    // front of the centre with radius 1, b is -5, the discriminant 25 - 24 = 1 and the distance 4.
    const float a = direction.SqrMagnitude();
    const float b = Dot(offset, direction);
    const float discriminant = b * b - a * (offset.SqrMagnitude() - radius * radius);
    if (a < 1e-12f || discriminant < 0) return std::nullopt;
    const float distance = (-b - std::sqrt(discriminant)) / a;
    // A negative first root means that the start is already within the radius or past it.
    return distance >= 0 ? std::optional(distance) : std::nullopt;
}

std::optional<SurfaceHit> Cast(const PlacedCapsule& capsule, Vector3 origin, Vector3 direction, float) {
    const auto fromAxis = [&](Vector3 point) { return point - ClosestOnSegment(capsule.From, capsule.To, point); };
    if (fromAxis(origin).Magnitude() < capsule.Radius) return std::nullopt;

    const Vector3 axis = (capsule.To - capsule.From).Normalized();
    const auto across = [&](Vector3 v) { return v - axis * Dot(v, axis); };
    auto nearest = EnterRadius(across(origin - capsule.From), across(direction), capsule.Radius);
    if (nearest) {
        // The side is solved as an endless cylinder, so a hit beyond the segment is dropped and
        // left to the round ends. For a segment from height 0 to 2 with radius 1, a level ray 5
        // away at height 2.6 meets the cylinder at 4, but the upper end at 4.2. A sphere has a
        // share of 0 and is decided by its ends alone.
        const float share = ClosestShare(capsule.From, capsule.To, origin + direction * *nearest);
        if (share <= 0 || share >= 1) nearest.reset();
    }
    for (const Vector3 end : {capsule.From, capsule.To}) {
        const auto distance = EnterRadius(origin - end, direction, capsule.Radius);
        if (distance && (!nearest || *distance < *nearest)) nearest = distance;
    }
    if (!nearest) return std::nullopt;
    return SurfaceHit{*nearest, fromAxis(origin + direction * *nearest).Normalized()};
}

std::optional<SurfaceHit> Cast(const PlacedBox& box, Vector3 origin, Vector3 direction, float) {
    const Vector3 start = ToLocal(box, origin);
    const Vector3 heading = box.Rotation.Inverse() * direction;
    // The ray is inside the box between the last entry into a pair of sides and the first exit
    // from one. From inside, all entries lie behind the start, so the distance stays negative and
    // there is no hit.
    SurfaceHit entry{-1};
    float exit = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to these sides never crosses them: it misses if it starts outside them,
        // and otherwise they set no limit. This also avoids dividing by zero.
        if (heading[axis] == 0) {
            if (std::abs(start[axis]) > box.Extents[axis]) return std::nullopt;
            continue;
        }
        // The side met first faces against the heading. With extent 1, start -3 and heading 1, the
        // entry is at (-1 + 3) / 1 = 2 and the exit at 4.
        const float side = heading[axis] > 0 ? -1 : 1;
        const float distance = (side * box.Extents[axis] - start[axis]) / heading[axis];
        if (distance > entry.Distance) entry = {distance, box.Rotation * UnitAxes[axis] * side};
        exit = std::min(exit, (-side * box.Extents[axis] - start[axis]) / heading[axis]);
    }
    return entry.Distance >= 0 && entry.Distance <= exit ? std::optional(entry) : std::nullopt;
}

std::optional<SurfaceHit> Cast(const PlacedMesh& mesh, Vector3 origin, Vector3 direction, float maxDistance) {
    const Vector3 end = origin + direction * maxDistance;
    std::optional<SurfaceHit> nearest;
    // Only triangles around the ray's own box are visited; the tiny radius gives that box some
    // thickness when the ray runs along an axis.
    VisitFaces(mesh, Enclose(PlacedCapsule{origin, end, SmallestSize}), [&](const Face& face) {
        const auto distance = face.Crossing(origin, direction);
        if (!distance || *distance < 0 || (nearest && *distance >= nearest->Distance)) return;
        // Only fronts count. A back face is skipped without hiding a front further on, and a
        // triangle without area has a zero normal and is never hit.
        if (Dot(face.Normal(), direction) < 0) nearest = SurfaceHit{*distance, face.Normal()};
    });
    return nearest;
}

}  // namespace

// The queries below do not ask this for capsules and boxes: a capsule of radius 0 that runs
// through a box still overlaps it.
bool IsCollapsed(const CollisionShape& shape) {
    return std::visit([](const auto& placed) { return Collapsed(placed); }, shape);
}

Bounds BoundsOf(const CollisionShape& shape) {
    return std::visit([](const auto& placed) { return Enclose(placed); }, shape);
}

Vector3 ClosestPoint(const CollisionShape& shape, Vector3 point) {
    return std::visit([&](const auto& placed) { return Closest(placed, point); }, shape);
}

bool Overlap(const CollisionShape& a, const CollisionShape& b) {
    return std::visit(OverlapTest{}, a, b);
}

std::optional<SurfaceHit> Raycast(const CollisionShape& shape, Vector3 origin, Vector3 direction, float maxDistance) {
    const auto hit =
        std::visit([&](const auto& placed) { return Cast(placed, origin, direction, maxDistance); }, shape);
    // The capsule and box casts ignore the limit, so it is applied here for all shapes.
    return hit && hit->Distance <= maxDistance ? hit : std::nullopt;
}

void ForEachFace(const CollisionShape& shape, const Bounds& region, const FaceVisit& visit) {
    std::visit([&](const auto& placed) { VisitFaces(placed, region, visit); }, shape);
}

}  // namespace Engine::ShapeMath
