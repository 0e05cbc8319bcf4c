#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "base/Math.h"

namespace Engine {

/// A corner of a triangle, laid out as the graphics device reads it.
struct Vertex {
    Base::Vector3 Position;
    std::array<int8_t, 3> Normal{0, 127, 0};
    /// 0 for the model's root, else one more than the index of the joint that carries the vertex.
    uint8_t Joint = 0;
    std::array<uint8_t, 3> Color{255, 255, 255};
    /// How far the vertex shines with its own colour, whatever the light.
    uint8_t Glow = 0;

    Base::Vector3 UnpackedNormal() const;
    void SetNormal(Base::Vector3 unitNormal);
    void SetColor(Base::Color color);

    bool operator==(const Vertex&) const = default;
};

/// Coloured triangles, whose fronts wind clockwise. Always held by a shared pointer.
class Mesh : public std::enable_shared_from_this<Mesh> {
public:
    /// Throws an `ArgumentError` when the indices do not make triangles of these vertices.
    Mesh(std::vector<Vertex> vertices, std::vector<uint32_t> indices);

    const std::vector<Vertex>& Vertices() const { return _vertices; }
    const std::vector<uint32_t>& Indices() const { return _indices; }
    const Base::Bounds& Bounds() const { return _bounds; }
    /// A box around the placed mesh. For round things that are turned it is tighter than the turned bounds.
    Base::Bounds BoundsAt(const Base::Matrix4& world) const;
    /// The bounds of the vertices that each joint carries, at rest, by `Vertex::Joint`. A joint that carries none has
    /// an empty box, whose `Min` lies above its `Max`.
    const std::vector<Base::Bounds>& JointBounds() const { return _jointBounds; }
    /// Counts the changes, so that the device's copy can follow.
    int Revision() const { return _revision; }

    /// What the shadow pass draws in its place: a simpler copy of the same outline, or the mesh itself.
    const Mesh& ShadowShape() const { return _shadowShape ? *_shadowShape : *this; }
    /// Makes that copy, unless it would save little. Corners that differ only in their normal or colour are merged,
    /// those of different joints are kept apart, and the surface then moves by at most about `error`. Moving the
    /// vertices drops the copy, so that a deformed mesh casts its own shape.
    void SimplifyShadowShape(float error);
    /// Takes the simpler copy of another mesh with the same outline, if it has one.
    void CastLike(const Mesh& other) { _shadowShape = other._shadowShape; }

    /// These take one entry for each vertex. Vertices that are moved without normals get smooth ones.
    void SetPositions(std::span<const Base::Vector3> positions, std::span<const Base::Vector3> normals = {});
    void SetColors(std::span<const Base::Color> colors);

    /// Takes the shape that lies `weight` of the way between two meshes with the same vertex count as this.
    void Blend(const Mesh& from, const Mesh& to, float weight);

private:
    void RequireCount(size_t count) const;
    void SmoothNormals();
    void OnMoved();

    std::vector<Vertex> _vertices;
    std::vector<uint32_t> _indices;
    Base::Bounds _bounds;
    std::vector<Base::Bounds> _jointBounds;
    /// How far the vertices reach from the vertical through the middle of the bounds.
    float _radius = 0;
    int _revision = 0;
    std::shared_ptr<const Mesh> _shadowShape;
};

/// Whether the matrix turns right hands into left hands, and so the winding of triangles around.
constexpr bool IsMirroring(const Base::Matrix4& matrix) {
    return Dot(Cross(matrix.Column(0), matrix.Column(1)), matrix.Column(2)) < 0;
}

/// A channel from 0 to 1 as a byte; what lies outside is clamped.
inline uint8_t ToByte(float channel) {
    return static_cast<uint8_t>(Base::Clamp01(channel) * 255 + 0.5f);
}

}  // namespace Engine
