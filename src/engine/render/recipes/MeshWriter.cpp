#include "engine/render/recipes/MeshWriter.h"

#include <algorithm>
#include <span>

#include "engine/render/recipes/Statement.h"

namespace Engine {
namespace {

using namespace Base;

/// Faces that meet at more than about 65 degrees keep their edge even when shaded smoothly.
constexpr float CreaseCosine = 0.42f;
constexpr Color FootShade{0.66f, 0.68f, 0.78f, 1};
constexpr size_t MostVertices = 200'000;
/// How far a point may lie outside a solid, or off a face's plane, and still count as on it.
constexpr float Tolerance = 0.001f;

Vector3 Direction(Vector3 vector) {
    const float length = vector.Magnitude();
    return length > 0 ? vector / length : Vector3::Up;
}

struct Plane {
    Vector3 Normal;
    float Offset;

    float DistanceTo(Vector3 point) const { return Dot(Normal, point) - Offset; }
};

/// The planes of a solid's faces, if it is closed, convex and has some thickness everywhere; else none. A round solid
/// of very many faces is not tested: that takes a while, and few things lie wholly within one.
std::vector<Plane> ConvexHullOf(const std::vector<Vector3>& points, const std::vector<std::vector<int>>& faces) {
    constexpr size_t MostFaces = 160;
    if (faces.size() > MostFaces) return {};
    std::vector<std::pair<int, int>> edges;
    for (const std::vector<int>& corners : faces) {
        for (size_t i = 0; i < corners.size(); ++i) edges.emplace_back(corners[i], corners[(i + 1) % corners.size()]);
    }
    std::ranges::sort(edges);
    if (std::ranges::adjacent_find(edges) != edges.end()) return {};
    for (const auto& [from, to] : edges) {
        if (!std::ranges::binary_search(edges, std::pair{to, from})) return {};
    }
    std::vector<Plane> planes;
    for (const std::vector<int>& corners : faces) {
        Vector3 area;
        for (size_t i = 2; i < corners.size(); ++i) {
            const Vector3 first = points[corners.front()];
            area += Cross(points[corners[i - 1]] - first, points[corners[i]] - first);
        }
        const float length = area.Magnitude();
        if (length <= 0) return {};
        const Plane plane{area / length, Dot(area / length, points[corners.front()])};
        for (const int corner : corners) {
            if (std::abs(plane.DistanceTo(points[corner])) > Tolerance) return {};
        }
        float deepest = 0;
        for (const Vector3 point : points) {
            const float distance = plane.DistanceTo(point);
            if (distance > Tolerance) return {};
            deepest = std::min(deepest, distance);
        }
        if (deepest > -Tolerance) return {};
        planes.push_back(plane);
    }
    return planes;
}

using Polygon = std::vector<Vector3>;

/// The part of a convex polygon outside a plane, or the part within it.
Polygon Clip(const Polygon& polygon, const Plane& plane, bool keepsOutside) {
    Polygon kept;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vector3 from = polygon[i];
        const Vector3 to = polygon[(i + 1) % polygon.size()];
        const float fromOutside = plane.DistanceTo(from) - Tolerance;
        const float toOutside = plane.DistanceTo(to) - Tolerance;
        const bool isFromKept = (fromOutside > 0) == keepsOutside;
        if (isFromKept) kept.push_back(from);
        if (isFromKept != ((toOutside > 0) == keepsOutside)) {
            kept.push_back(Lerp(from, to, fromOutside / (fromOutside - toOutside)));
        }
    }
    return kept;
}

float AreaOf(const Polygon& polygon) {
    Vector3 sum;
    for (size_t i = 2; i < polygon.size(); ++i) sum += Cross(polygon[i - 1] - polygon[0], polygon[i] - polygon[0]);
    return sum.Magnitude() / 2;
}

/// Whether the triangle lies wholly within the hulls taken together. Where it lies on a hull's face, the hull hides it
/// only if it looks into the hull.
bool IsHiddenIn(std::span<const std::vector<Plane>* const> hulls, const std::array<Vector3, 3>& corners) {
    // Pieces smaller than this are left where two solids meet edge to edge; no pixel shows them.
    constexpr float LeastArea = 1e-7f;
    const Vector3 normal = Direction(Cross(corners[1] - corners[0], corners[2] - corners[0]));
    const auto isOnTop = [&](const std::vector<Plane>& hull) {
        return std::ranges::any_of(hull, [&](const Plane& plane) {
            return Dot(normal, plane.Normal) > -0.99f &&
                   std::ranges::all_of(corners, [&](Vector3 p) { return std::abs(plane.DistanceTo(p)) <= Tolerance; });
        });
    };
    const auto contains = [](const std::vector<Plane>* hull, Vector3 point) {
        return std::ranges::all_of(*hull, [&](const Plane& plane) { return plane.DistanceTo(point) <= Tolerance; });
    };
    std::vector<const std::vector<Plane>*> covering;
    for (const std::vector<Plane>* hull : hulls) {
        if (!isOnTop(*hull)) covering.push_back(hull);
    }
    // Most triangles have a corner outside every other solid; and one solid alone hides what it holds.
    for (const Vector3 corner : corners) {
        if (std::ranges::none_of(covering, [&](const auto* hull) { return contains(hull, corner); })) return false;
    }
    for (const std::vector<Plane>* hull : covering) {
        if (std::ranges::all_of(corners, [&](Vector3 p) { return contains(hull, p); })) return true;
    }
    if (covering.size() < 2) return false;

    std::vector<Polygon> seen{Polygon(corners.begin(), corners.end())};
    for (const std::vector<Plane>* hull : covering) {
        std::vector<Polygon> outside;
        for (Polygon& piece : seen) {
            for (const Plane& plane : *hull) {
                Polygon beyond = Clip(piece, plane, true);
                if (AreaOf(beyond) > LeastArea) outside.push_back(std::move(beyond));
                piece = Clip(piece, plane, false);
                if (AreaOf(piece) <= LeastArea) break;
            }
        }
        seen = std::move(outside);
        if (seen.empty()) return true;
    }
    return false;
}

/// For each point, the area vectors of the faces that meet there.
std::vector<std::vector<Vector3>> AreasByPoint(const Solid& solid) {
    std::vector<std::vector<Vector3>> areas(solid.Points.size());
    for (const Solid::Face& face : solid.Faces) {
        const Vector3 area = solid.AreaVector(face);
        for (const int corner : face.Corners) areas[corner].push_back(area);
    }
    return areas;
}

Vector3 SmoothNormal(Vector3 faceNormal, const std::vector<Vector3>& areasAround) {
    Vector3 sum;
    for (const Vector3 area : areasAround) {
        if (Dot(Direction(area), faceNormal) > CreaseCosine) sum += area;
    }
    return Direction(sum);
}

}  // namespace

void MeshWriter::Write(const Solid& solid, const Finish& finish) {
    const Bounds bounds = solid.Bounds();
    const auto areas = finish.IsSmooth ? AreasByPoint(solid) : std::vector<std::vector<Vector3>>{};
    const size_t first = _vertices.size();
    Occluder& occluder = _occluders.emplace_back(static_cast<uint8_t>(finish.Joint + 1), solid.Points);
    for (const Solid::Face& face : solid.Faces) occluder.Faces.push_back(face.Corners);
    const auto written = [this, solid = _occluders.size() - 1] { _occluders[solid].IndicesEnd = _indices.size(); };
    for (const Solid::Face& face : solid.Faces) {
        const Vector3 faceNormal = Direction(solid.AreaVector(face));
        std::vector<uint32_t> written;
        for (const int corner : face.Corners) {
            Vertex vertex{.Position = solid.Points[corner],
                          .Joint = static_cast<uint8_t>(finish.Joint + 1),
                          .Glow = ToByte(finish.Glow)};
            const Vector3 normal = finish.IsSmooth ? SmoothNormal(faceNormal, areas[corner]) : faceNormal;
            const float height = InverseLerp(bounds.Min.Y, bounds.Max.Y, vertex.Position.Y);
            const Color color = Lerp(face.Color, finish.TopColor.value_or(face.Color), height);
            vertex.SetNormal(normal);
            vertex.SetColor(Lerp(Shade(color, vertex.Position, normal), color, finish.Glow));
            written.push_back(Append(vertex, finish.IsSmooth ? first : _vertices.size()));
        }
        for (const int corner : solid.Triangulate(face)) _indices.push_back(written[corner]);
    }
    written();
    if (_vertices.size() > MostVertices) throw RecipeError("The model has grown far too large");
}

void MeshWriter::Move(int joint, const Matrix4& motion) {
    for (Vertex& vertex : _vertices) {
        if (vertex.Joint != joint + 1) continue;
        vertex.Position = motion.TransformPoint(vertex.Position);
        vertex.SetNormal(Direction(motion.TransformVector(vertex.UnpackedNormal())));
    }
    for (Occluder& occluder : _occluders) {
        if (occluder.Joint != joint + 1) continue;
        for (Vector3& point : occluder.Points) point = motion.TransformPoint(point);
    }
}

// The solids of a recipe overlap where they meet: a beam's end in a post, a wall's foot on its plinth. What one
// encloses is never drawn in the end, but each of its triangles would still cost the device its set-up.
std::shared_ptr<Mesh> MeshWriter::BuildSeen() const {
    struct Hull {
        uint8_t Joint;
        Bounds Box;
        std::vector<Plane> Planes;
    };
    std::vector<Hull> hulls;
    std::vector<size_t> hullOf(_occluders.size(), ~size_t{0});
    for (size_t solid = 0; solid < _occluders.size(); ++solid) {
        const Occluder& occluder = _occluders[solid];
        // Found from the points as posed: a pose may have moved a joint's solids.
        std::vector<Plane> planes = ConvexHullOf(occluder.Points, occluder.Faces);
        if (planes.empty()) continue;
        Bounds box{occluder.Points.front(), occluder.Points.front()};
        for (const Vector3 point : occluder.Points) box.Encapsulate(point);
        box = Bounds::Around(box.Center(), box.Size() + Vector3::One * (2 * Tolerance));
        hullOf[solid] = hulls.size();
        hulls.push_back({occluder.Joint, box, std::move(planes)});
    }
    if (hulls.empty()) return nullptr;

    // The hulls are found through a grid over the ground plan, so that each triangle looks only at those near it.
    constexpr float CellSize = 0.5f;
    Bounds all = hulls.front().Box;
    for (const Hull& hull : hulls) {
        all.Encapsulate(hull.Box.Min);
        all.Encapsulate(hull.Box.Max);
    }
    const auto cellOf = [&](float along, float from) { return static_cast<int>((along - from) / CellSize); };
    const int columns = cellOf(all.Max.X, all.Min.X) + 1;
    const int rows = cellOf(all.Max.Z, all.Min.Z) + 1;
    const auto forEachCell = [&](const Bounds& box, auto&& visit) {
        const int left = std::max(cellOf(box.Min.X, all.Min.X), 0);
        const int right = std::min(cellOf(box.Max.X, all.Min.X), columns - 1);
        const int bottom = std::max(cellOf(box.Min.Z, all.Min.Z), 0);
        const int top = std::min(cellOf(box.Max.Z, all.Min.Z), rows - 1);
        for (int row = bottom; row <= top; ++row) {
            for (int column = left; column <= right; ++column) visit(row * columns + column);
        }
    };
    std::vector<std::vector<uint32_t>> cells(static_cast<size_t>(columns) * static_cast<size_t>(rows));
    for (size_t i = 0; i < hulls.size(); ++i) {
        forEachCell(hulls[i].Box, [&](int cell) { cells[cell].push_back(static_cast<uint32_t>(i)); });
    }

    std::vector<uint32_t> kept;
    kept.reserve(_indices.size());
    std::vector<const Hull*> around;
    std::vector<const std::vector<Plane>*> planes;
    std::vector<size_t> lastLookedAt(hulls.size(), ~size_t{0});
    for (size_t i = 0, solid = 0; i < _indices.size(); i += 3) {
        while (_occluders[solid].IndicesEnd <= i) ++solid;
        const std::array corners{_vertices[_indices[i]].Position, _vertices[_indices[i + 1]].Position,
                                 _vertices[_indices[i + 2]].Position};
        Bounds box{corners[0], corners[0]};
        for (const Vector3 corner : corners) box.Encapsulate(corner);
        const uint8_t joint = _vertices[_indices[i]].Joint;
        // A solid's own faces lie on its surface looking out: only the others can hide them.
        around.clear();
        forEachCell(box, [&](int cell) {
            for (const uint32_t index : cells[cell]) {
                if (std::exchange(lastLookedAt[index], i) == i || index == hullOf[solid]) continue;
                const Hull& hull = hulls[index];
                if (hull.Joint == joint && hull.Box.Intersects(box)) around.push_back(&hull);
            }
        });
        const bool isCovered = std::ranges::all_of(corners, [&](Vector3 corner) {
            return std::ranges::any_of(around, [&](const Hull* hull) { return hull->Box.Contains(corner); });
        });
        planes.clear();
        for (const Hull* hull : around) planes.push_back(&hull->Planes);
        if (!isCovered || !IsHiddenIn(planes, corners)) {
            kept.insert(kept.end(), _indices.begin() + static_cast<ptrdiff_t>(i),
                        _indices.begin() + static_cast<ptrdiff_t>(i + 3));
        }
    }
    if (kept.size() == _indices.size()) return nullptr;

    // The corners that no triangle uses any more would still be transformed.
    constexpr uint32_t Unused = ~0u;
    std::vector<uint32_t> remap(_vertices.size(), Unused);
    for (const uint32_t index : kept) remap[index] = 0;
    std::vector<Vertex> used;
    for (size_t i = 0; i < _vertices.size(); ++i) {
        if (remap[i] == Unused) continue;
        remap[i] = static_cast<uint32_t>(used.size());
        used.push_back(_vertices[i]);
    }
    for (uint32_t& index : kept) index = remap[index];
    return std::make_shared<Mesh>(std::move(used), std::move(kept));
}

Color MeshWriter::Shade(Color color, Vector3 position, Vector3 normal) const {
    const float lowness = InverseLerp(_footHeight, 0, position.Y);
    return Lerp(color, color * FootShade, lowness * (1 - Clamp01(normal.Y)));
}

uint32_t MeshWriter::Append(const Vertex& vertex, size_t reuseFrom) {
    const auto found = std::find(_vertices.begin() + static_cast<ptrdiff_t>(reuseFrom), _vertices.end(), vertex);
    const auto index = static_cast<uint32_t>(found - _vertices.begin());
    if (found == _vertices.end()) _vertices.push_back(vertex);
    return index;
}

}  // namespace Engine
