/*
 * Collects coloured faces over a shared list of points and answers questions about them. Every
 * face enters through AddFace, which welds its corners to points already there, so that
 * neighbouring faces refer to the same indices. The order of corners decides which way a face
 * looks, and the area vector and the triangles follow from it.
 */
#include "engine/render/recipes/Solid.h"

#include <algorithm>
#include <numeric>

#include "engine/render/Mesh.h"

namespace Engine {

using namespace Base;

void Solid::AddFace(std::span<const Vector3> corners, Color color) {
    Face face{{}, color};
    for (const Vector3 corner : corners) {
        const int point = Weld(corner);
        // Corners that weld together count once, so a quad with two equal corners becomes a
        // triangle and one with two such pairs is dropped below.
        if (std::ranges::find(face.Corners, point) == face.Corners.end()) face.Corners.push_back(point);
    }
    if (face.Corners.size() >= 3) Faces.push_back(std::move(face));
}

// `upper` needs at least as many points as `lower`. Five points give five faces when closed and
// four when open.
void Solid::AddBand(const Ring& lower, const Ring& upper, Color color, bool isClosed) {
    for (size_t i = 0; i + (isClosed ? 0 : 1) < lower.size(); ++i) {
        const size_t next = (i + 1) % lower.size();
        AddFace(std::array{lower[i], lower[next], upper[next], upper[i]}, color);
    }
}

// The first ring is reversed so that the two ends look in opposite directions.
void Solid::AddEnds(const Ring& first, const Ring& last, Color color) {
    AddFace(Ring(first.rbegin(), first.rend()), color);
    AddFace(last, color);
}

void Solid::Transform(const Matrix4& matrix) {
    for (Vector3& point : Points) point = matrix.TransformPoint(point);
    // The keys describe the old positions. Faces added later therefore weld only among themselves,
    // not to points from before the move.
    _pointAt.clear();
    // Mirroring reverses the turning direction of each face, so the corners are reversed to keep
    // it looking outwards.
    if (IsMirroring(matrix)) TurnInsideOut();
}

void Solid::TurnInsideOut() {
    for (Face& face : Faces) std::ranges::reverse(face.Corners);
}

// Adds up a fan of triangles from the first corner. The length is the area, and for concave faces
// the surplus parts cancel out.
Vector3 Solid::AreaVector(const Face& face) const {
    const Vector3 first = Points[face.Corners.front()];
    Vector3 sum;
    for (size_t i = 2; i < face.Corners.size(); ++i) {
        sum += Cross(Points[face.Corners[i - 1]] - first, Points[face.Corners[i]] - first);
    }
    return sum / 2;
}

// Clips ears: convex corners whose triangle holds no other corner.
std::vector<int> Solid::Triangulate(const Face& face) const {
    const Vector3 normal = AreaVector(face);
    const auto turnsClockwise = [&](int a, int b, int c) {
        const Vector3 origin = Points[face.Corners[a]];
        return Dot(Cross(Points[face.Corners[b]] - origin, Points[face.Corners[c]] - origin), normal) > 0;
    };
    std::vector<int> left(face.Corners.size());
    std::iota(left.begin(), left.end(), 0);
    std::vector<int> triangles;
    // Yields positions within the face's corners, not point indices. A convex quad gives 0, 1, 2
    // and then 0, 2, 3.
    for (size_t tip = 1, misses = 0; left.size() >= 3; tip %= left.size()) {
        const int a = left[(tip + left.size() - 1) % left.size()];
        const int b = left[tip];
        const int c = left[(tip + 1) % left.size()];
        const auto isInside = [&](int p) {
            const bool isCorner = p == a || p == b || p == c;
            // A corner lying exactly on the triangle's edge counts as inside and prevents the cut.
            return !isCorner && !turnsClockwise(b, a, p) && !turnsClockwise(c, b, p) && !turnsClockwise(a, c, p);
        };
        const bool isEar = turnsClockwise(a, b, c) && std::ranges::none_of(left, isInside);
        // After a full round without an ear the next corner is cut anyway, so the loop also ends
        // for degenerate or self-crossing faces.
        if (isEar || ++misses > left.size()) {
            triangles.insert(triangles.end(), {a, b, c});
            left.erase(left.begin() + static_cast<ptrdiff_t>(tip));
            misses = 0;
        } else {
            ++tip;
        }
    }
    return triangles;
}

Bounds Solid::Bounds() const {
    if (Points.empty()) return {};
    // Starts from a real point, so that the origin is not included by accident.
    Base::Bounds bounds{Points.front(), Points.front()};
    for (const Vector3 point : Points) bounds.Encapsulate(point);
    return bounds;
}

// Points that round to the same step of 1/8192 share one index, and the first one's position is
// kept: 0.50001 becomes step 4096, just like 0.5.
int Solid::Weld(Vector3 point) {
    constexpr float StepsPerMetre = 8192;
    const Vector3 steps = point * StepsPerMetre;
    const std::array key{RoundToInt(steps.X), RoundToInt(steps.Y), RoundToInt(steps.Z)};
    const auto [entry, isNew] = _pointAt.try_emplace(key, static_cast<int>(Points.size()));
    if (isNew) Points.push_back(point);
    return entry->second;
}

}  // namespace Engine
