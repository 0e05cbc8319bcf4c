/*
 * Keeps a mesh's vertices together with what is derived from them: bounds, joint boxes, radius,
 * revision and a simpler shape for shadows. The constructor checks the indices once, and later
 * changes keep the vertex count, so the loops can index freely. Whatever moves vertices ends in
 * OnMoved, which measures the shape again and raises the revision. The shadow copy is dropped on
 * such a move and returns only when it is asked for again.
 */
#include "engine/render/Mesh.h"

#include <fmt/format.h>
#include <meshoptimizer.h>

#include <algorithm>
#include <limits>

#include "base/Errors.h"

namespace Engine {

using namespace Base;

Vector3 Vertex::UnpackedNormal() const {
    return Vector3{static_cast<float>(Normal[0]), static_cast<float>(Normal[1]), static_cast<float>(Normal[2])} / 127;
}

void Vertex::SetNormal(Vector3 unitNormal) {
    // A scale of 127 lets both -1 and 1 fit a signed byte; 0.6 is stored as 76 and reads back as
    // about 0.598.
    for (int axis = 0; axis < 3; ++axis) Normal[axis] = static_cast<int8_t>(RoundToInt(unitNormal[axis] * 127));
}

void Vertex::SetColor(Base::Color color) {
    Color = {ToByte(color.R), ToByte(color.G), ToByte(color.B)};
}

Mesh::Mesh(std::vector<Vertex> vertices, std::vector<uint32_t> indices)
    : _vertices(std::move(vertices)), _indices(std::move(indices)) {
    if (_indices.size() % 3 != 0 || std::ranges::any_of(_indices, [&](uint32_t i) { return i >= _vertices.size(); })) {
        throw ArgumentError("A mesh needs three indices of its own vertices for each triangle");
    }
    OnMoved();
}

// Takes the smaller of two sizes on each world axis: that of the transformed box, and that of an
// upright cylinder around the vertices. A cylinder of radius 1 turned by 45 degrees about y gives
// a box 2.83 wide, while the cylinder itself stays 2 wide.
Bounds Mesh::BoundsAt(const Matrix4& world) const {
    const Base::Bounds box = _bounds.Transformed(world);
    Vector3 size = box.Size();
    for (int axis = 0; axis < 3; ++axis) {
        const float across = Vector2{world.Column(0)[axis], world.Column(2)[axis]}.Magnitude() * 2 * _radius;
        size[axis] = std::min(size[axis], across + std::abs(world.Column(1)[axis]) * _bounds.Size().Y);
    }
    return Base::Bounds::Around(box.Center(), size);
}

void Mesh::SimplifyShadowShape(float error) {
    // Below these a copy saves the shadow pass too little to be worth its memory and its draw's own costs.
    constexpr size_t FewestTriangles = 48;
    constexpr float MostKept = 0.8f;
    // Dropped first, so that each early return below leaves the mesh casting its own shape.
    _shadowShape.reset();
    // This also turns away an empty mesh, whose front vertex could not be read below.
    if (_indices.size() / 3 < FewestTriangles) return;

    // The solids of a recipe each have their own corners along every crease; joined up, they make one surface that
    // can be simplified across its creases. A joint's part stays apart from the rest, so that it can still move.
    const std::array streams{meshopt_Stream{&_vertices.front().Position, sizeof(Vector3), sizeof(Vertex)},
                             meshopt_Stream{&_vertices.front().Joint, sizeof(uint8_t), sizeof(Vertex)}};
    std::vector<uint32_t> remap(_vertices.size());
    // Only position and joint are compared, so corners that differ in normal or colour fall
    // together and the welded vertex keeps just one set of them.
    const size_t weldedCount = meshopt_generateVertexRemapMulti(remap.data(), _indices.data(), _indices.size(),
                                                                _vertices.size(), streams.data(), streams.size());
    std::vector<Vertex> welded(weldedCount);
    meshopt_remapVertexBuffer(welded.data(), _vertices.data(), _vertices.size(), sizeof(Vertex), remap.data());
    std::vector<uint32_t> joined(_indices.size());
    meshopt_remapIndexBuffer(joined.data(), _indices.data(), _indices.size(), remap.data());

    const float* positions = &welded.front().Position.X;
    const float scale = meshopt_simplifyScale(positions, welded.size(), sizeof(Vertex));
    // A mesh without extent would make the division below fail.
    if (scale <= 0) return;
    std::vector<uint32_t> simpler(joined.size());
    // The simplifier takes its error relative to the mesh's extent: 0.02 on a scale of 4 becomes
    // 0.005. A target of 0 indices leaves that error as the limit.
    simpler.resize(meshopt_simplify(simpler.data(), joined.data(), joined.size(), positions, welded.size(),
                                    sizeof(Vertex), 0, error / scale));
    // Of 100 triangles at most 80 may remain for the copy to be kept.
    if (simpler.empty() || static_cast<float>(simpler.size()) > MostKept * static_cast<float>(_indices.size())) return;

    // Only the corners still used are kept, in the order they are first drawn.
    meshopt_optimizeVertexCache(simpler.data(), simpler.data(), simpler.size(), welded.size());
    welded.resize(meshopt_optimizeVertexFetch(welded.data(), simpler.data(), simpler.size(), welded.data(),
                                              welded.size(), sizeof(Vertex)));
    _shadowShape = std::make_shared<const Mesh>(std::move(welded), std::move(simpler));
}

void Mesh::SetPositions(std::span<const Vector3> positions, std::span<const Vector3> normals) {
    // Both counts are checked before anything is written, so a throw leaves the mesh as it was.
    RequireCount(positions.size());
    if (!normals.empty()) RequireCount(normals.size());
    for (size_t i = 0; i < positions.size(); ++i) _vertices[i].Position = positions[i];
    for (size_t i = 0; i < normals.size(); ++i) _vertices[i].SetNormal(normals[i]);
    // Must follow the new positions, from which the normals are worked out.
    if (normals.empty()) SmoothNormals();
    _shadowShape.reset();
    OnMoved();
}

void Mesh::SetColors(std::span<const Color> colors) {
    RequireCount(colors.size());
    for (size_t i = 0; i < colors.size(); ++i) _vertices[i].SetColor(colors[i]);
    // Colours affect neither the bounds nor the shadow shape, so only the device's copy has to
    // follow.
    ++_revision;
}

void Mesh::Blend(const Mesh& from, const Mesh& to, float weight) {
    RequireCount(from._vertices.size());
    RequireCount(to._vertices.size());
    for (size_t i = 0; i < _vertices.size(); ++i) {
        const Vertex& start = from._vertices[i];
        const Vertex& end = to._vertices[i];
        _vertices[i].Position = Lerp(start.Position, end.Position, weight);
        // A blend of two unit normals is shorter than 1 when they differ, so it is stretched again
        // before it is packed.
        _vertices[i].SetNormal(Lerp(start.UnpackedNormal(), end.UnpackedNormal(), weight).Normalized());
    }
    _shadowShape.reset();
    OnMoved();
}

void Mesh::RequireCount(size_t count) const {
    if (count == _vertices.size()) return;
    throw ArgumentError(fmt::format("The mesh has {} vertices, not {}", _vertices.size(), count));
}

void Mesh::SmoothNormals() {
    std::vector<Vector3> sums(_vertices.size());
    for (size_t i = 0; i < _indices.size(); i += 3) {
        const auto corner = [&](size_t n) { return _vertices[_indices[i + n]].Position; };
        // The cross product is twice as long as the triangle's area, so large triangles pull
        // harder on a shared normal. Corners at one place with different indices are not smoothed
        // together.
        const Vector3 weighted = Cross(corner(1) - corner(0), corner(2) - corner(0));
        for (size_t n = 0; n < 3; ++n) sums[_indices[i + n]] += weighted;
    }
    for (size_t i = 0; i < sums.size(); ++i) _vertices[i].SetNormal(sums[i].Normalized());
}

void Mesh::OnMoved() {
    ++_revision;
    if (_vertices.empty()) return;
    _bounds = {_vertices.front().Position, _vertices.front().Position};
    for (const Vertex& vertex : _vertices) _bounds.Encapsulate(vertex.Position);
    // The radius is measured from the middle of the bounds, which must be complete by now.
    _radius = 0;
    for (const Vertex& vertex : _vertices)
        _radius = std::max(_radius, Distance(vertex.Position.XZ(), _bounds.Center().XZ()));
    _jointBounds.clear();
    for (const Vertex& vertex : _vertices) {
        if (vertex.Joint >= _jointBounds.size()) {
            // An inside-out box takes on exactly the first vertex it encapsulates. With joints 0
            // and 3 alone in use, boxes 1 and 2 are made too and stay inside out.
            _jointBounds.resize(vertex.Joint + 1, {Vector3::One * std::numeric_limits<float>::infinity(),
                                                   Vector3::One * -std::numeric_limits<float>::infinity()});
        }
        _jointBounds[vertex.Joint].Encapsulate(vertex.Position);
    }
}

}  // namespace Engine
