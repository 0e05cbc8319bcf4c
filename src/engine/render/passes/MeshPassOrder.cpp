#include "engine/render/passes/MeshPassOrder.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/render/Mesh.h"

namespace Engine::MeshPassParts {
namespace {

using namespace Base;

/// A mesh drawn alone with at least this many triangles has them put in order for the camera, and again once the
/// camera has turned from the way they were put in order for by more than about 15 degrees, in the mesh's own space.
constexpr size_t OrderedTrianglesAtLeast = 200;
/// The cosine of those 15 degrees.
constexpr float OrderKeptWithin = 0.966f;

}  // namespace

// A pixel hidden by what was drawn before it is left out before it is shaded, but one hidden by what comes after it
// is shaded in vain. A building's walls, roof and the things about it come in the order they were made in, so in the
// finished town each pixel of the opaque pass was shaded 1.55 times, and with their triangles nearest first 1.08
// times. Only the order changes, so a mesh seen from a way it was not put in order for looks the same.
void TriangleOrder::Order(const DrawList& list, const std::vector<Batch>& opaque,
                          const std::function<DeviceMesh&(const Mesh&)>& ready) {
    const Vector3 forward = list.View().Rotation * Vector3::Forward;
    ++_pictures;
    _made = 0;
    _kept = 0;
    for (const Batch& batch : opaque) {
        const Entry& entry = *batch.First;
        if (batch.Count != 1 || entry.Shading.IsWater || entry.Mesh->Indices().size() < 3 * OrderedTrianglesAtLeast) {
            continue;
        }
        // Depth along the camera's way is `Dot(forward, world * p)`, which is `Dot(world^T * forward, p)` in the mesh.
        const Matrix4& world = entry.JointCount > 0 ? list.JointMatrices()[entry.FirstJoint] : entry.World;
        const Vector3 way =
            Vector3{Dot(world.Column(0), forward), Dot(world.Column(1), forward), Dot(world.Column(2), forward)}
                .Normalized();
        DeviceMesh& copy = ready(*entry.Mesh);
        if (std::exchange(copy.OrderedInPicture, _pictures) == _pictures) continue;
        if (Dot(way, copy.OrderedFor) < OrderKeptWithin) {
            Order(list, entry, copy, way);
            ++_made;
        } else {
            ++_kept;
        }
    }
}

void TriangleOrder::Order(const DrawList& list, const Entry& entry, DeviceMesh& copy, Vector3 way) {
    const std::vector<Vertex>& vertices = entry.Mesh->Vertices();
    const std::vector<uint32_t>& indices = entry.Mesh->Indices();
    const Vector3 forward = list.View().Rotation * Vector3::Forward;
    // A posed figure's parts each lie as their joint carries them.
    const auto depthOf = [&](uint32_t first) {
        const Vertex& corner = vertices[indices[first]];
        const Vector3 middle =
            (corner.Position + vertices[indices[first + 1]].Position + vertices[indices[first + 2]].Position) / 3.0f;
        if (entry.JointCount == 0) return Dot(way, middle);
        const uint32_t joint = std::min<uint32_t>(corner.Joint, entry.JointCount - 1);
        return Dot(forward, list.JointMatrices()[entry.FirstJoint + joint].TransformPoint(middle));
    };
    _triangleDepths.clear();
    for (uint32_t first = 0; first + 2 < indices.size(); first += 3)
        _triangleDepths.emplace_back(depthOf(first), first);
    std::ranges::sort(_triangleDepths);
    _orderedIndices.clear();
    for (const auto& [depth, first] : _triangleDepths) {
        _orderedIndices.insert(_orderedIndices.end(), {indices[first], indices[first + 1], indices[first + 2]});
    }
    // The mesh's own layout is bound first: uploading indices binds them to whichever layout is bound.
    copy.Layout.Bind();
    copy.Indices.Upload(_orderedIndices);
    glBindVertexArray(0);
    copy.OrderedFor = way;
}

}  // namespace Engine::MeshPassParts
