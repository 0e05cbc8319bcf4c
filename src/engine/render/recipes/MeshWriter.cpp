#include "engine/render/recipes/MeshWriter.h"

#include <algorithm>

#include "engine/render/recipes/Statement.h"

namespace Engine {
namespace {

using namespace Base;

/// Faces that meet at more than about 65 degrees keep their edge even when shaded smoothly.
constexpr float CreaseCosine = 0.42f;
constexpr Color FootShade{0.66f, 0.68f, 0.78f, 1};
constexpr size_t MostVertices = 200'000;

Vector3 Direction(Vector3 vector) {
    const float length = vector.Magnitude();
    return length > 0 ? vector / length : Vector3::Up;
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
    if (_vertices.size() > MostVertices) throw RecipeError("The model has grown far too large");
}

void MeshWriter::Move(int joint, const Matrix4& motion) {
    for (Vertex& vertex : _vertices) {
        if (vertex.Joint != joint + 1) continue;
        vertex.Position = motion.TransformPoint(vertex.Position);
        vertex.SetNormal(Direction(motion.TransformVector(vertex.UnpackedNormal())));
    }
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
