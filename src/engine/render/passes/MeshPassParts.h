#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <tuple>

#include "base/Math.h"
#include "engine/render/DrawList.h"
#include "engine/render/gl/Buffer.h"
#include "engine/render/gl/VertexArray.h"

// What the parts of the mesh pass share. Each part does one of its jobs and keeps its own state.
namespace Engine::MeshPassParts {

using Entry = DrawList::MeshEntry;

constexpr size_t MaxLights = 6;
/// One bit for each lamp that shines in the picture.
using LampSet = uint8_t;
static_assert(MaxLights <= 8, "a set of lamps has a bit for each");
/// A draw call costs the drawing thread of a software device about as much as one lamp's light on this many vertices.
constexpr double LampVerticesPerDraw = 1500;

/// The top three rows of a matrix, as the shaders take them.
using Rows = std::array<float, 12>;

inline Rows RowsOf(const Base::Matrix4& matrix) {
    Rows rows{};
    for (size_t i = 0; i < rows.size(); ++i) rows[i] = matrix.M[i % 4 * 4 + i / 4];
    return rows;
}

/// What the shaders are given of each instance.
struct Instance {
    Rows World;
    Base::Color Tint;
    Base::Color EmissionAndFrost;
    float Glow;
};

/// One draw call: instances of the first entry's mesh, side by side in the instances handed to the device.
struct Batch {
    const Entry* First;
    size_t FirstInstance;
    int Count;
    /// The lamps that reach at least one of its instances.
    LampSet Lamps;
};

/// The device's copy of a mesh.
struct DeviceMesh {
    explicit DeviceMesh(const Mesh& mesh);

    Gl::VertexArray Layout;
    Gl::Buffer Vertices{Gl::Buffer::Kind::Vertices, Gl::Buffer::Usage::Static};
    Gl::Buffer Indices{Gl::Buffer::Kind::Indices, Gl::Buffer::Usage::Static};
    int Revision;
    /// The way the camera looked, in the mesh's own space, when its triangles were last put in order for it;
    /// zero while they keep the mesh's own order.
    Base::Vector3 OrderedFor;
    /// The picture in which it was last looked at for that, so that two entries of one mesh, turned different
    /// ways, do not put it in order in turn, picture after picture.
    unsigned OrderedInPicture = 0;
};

/// Entries with the same key can be instances of one draw, unless they are posed.
inline auto BatchKey(const Entry& entry) {
    return std::tuple(entry.Shading.IsWater, entry.JointCount, entry.Mesh, entry.IsMirrored);
}

}  // namespace Engine::MeshPassParts
