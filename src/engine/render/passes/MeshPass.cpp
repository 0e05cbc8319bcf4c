/*
 * Draws a frame's meshes in instanced batches. Prepare must come first: it selects, sorts and
 * batches the list's entries for shadows, opaque and translucent drawing, and uploads the
 * instances of them all in one buffer. DrawShadows, DrawOpaque and DrawTranslucent then walk those
 * batches, take a shader variant from ProgramFor and a device copy from Ready, and end in Draw.
 * The list and its entries are kept by pointer, so they have to stay alive and unchanged until the
 * last draw.
 */
#include "engine/render/passes/MeshPass.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <algorithm>

#include "engine/render/FrameStatistics.h"
#include "engine/render/Mesh.h"
#include "engine/render/Model.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/passes/Shaders.h"
#include "engine/render/passes/ShadowMap.h"

namespace Engine {
namespace {

using namespace Base;
using namespace MeshPassParts;

using Type = Gl::Attribute::Type;

/// Each flush hands the device's threads a new piece of the picture, and each piece costs them a start of their own:
/// fewer, larger pieces cost a tenth less processor time in all and made the frames of Home a sixth shorter.
constexpr size_t TrianglesBetweenFlushes = 10000;
/// How far apart the four samples of a shadow lie.
constexpr float ShadowBlurTexels = 1.24f;

// Entries with the same batch key come together, the smaller depth first; the address settles
// ties, so no two entries compare as equal.
bool IsBefore(const DrawList::MeshEntry* a, const DrawList::MeshEntry* b) {
    return std::tuple(BatchKey(*a), a->Depth, a) < std::tuple(BatchKey(*b), b->Depth, b);
}

bool IsSoftwareDevice() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name && std::string_view(name).starts_with("llvmpipe");
}

void AttachVertices(Gl::VertexArray& layout, const Gl::Buffer& vertices) {
    layout.Attach(vertices, sizeof(Vertex),
                  {{0, 3, Type::Float, offsetof(Vertex, Position)},
                   {1, 3, Type::SignedUnitByte, offsetof(Vertex, Normal)},
                   {2, 1, Type::Byte, offsetof(Vertex, Joint)},
                   {3, 4, Type::UnitByte, offsetof(Vertex, Color)}});
}

}  // namespace

// Attach leaves `Layout` bound, and a bound vertex array records the element buffer, so the
// indices are uploaded last. Draw relies on that, as it binds no index buffer itself.
MeshPassParts::DeviceMesh::DeviceMesh(const Mesh& mesh) : Revision(mesh.Revision()) {
    Vertices.Upload(mesh.Vertices());
    AttachVertices(Layout, Vertices);
    Indices.Upload(mesh.Indices());
}

MeshPass::MeshPass() : _isSoftwareDevice(IsSoftwareDevice()) {}

// Each call overwrites the same scratch vector, so a selection has to be sorted and batched before
// the next one is made.
template <class Filter>
std::vector<const MeshPass::Entry*>& MeshPass::Select(Filter filter) {
    _selection.clear();
    for (const Entry& entry : _list->Meshes()) {
        if (filter(entry)) _selection.push_back(&entry);
    }
    return _selection;
}

void MeshPass::Prepare(const DrawList& list, const ShadowMap* shadows) {
    _list = &list;
    _batcher.Clear();
    _meshes.Sweep();

    // A posed figure may reach beyond its mesh at rest; it is kept whenever its shadow can be seen.
    const auto casts = [shadows](const Entry& entry) {
        return entry.ShadowIsSeen && shadows &&
               (entry.JointCount > 0 || shadows->Covers(entry.Mesh->Bounds().Transformed(entry.World)));
    };
    std::ranges::sort(Select(casts), IsBefore);
    if (shadows) {
        _stillShadows.Choose(_selection, *shadows, _stillCasters, _movingCasters);
        _batcher.Build(_stillCasters, _stillShadowBatches, nullptr);
        _batcher.Build(_movingCasters, _movingShadowBatches, nullptr);
    } else {
        // Last frame's batches point into that frame's list and must not be drawn again.
        _stillShadowBatches.clear();
        _movingShadowBatches.clear();
    }

    // Comes before the sort, whose comparison asks for each entry's lamps. Sorting by them puts
    // entries with the same lamps side by side within a batch key.
    _lamps.Find(list);
    std::ranges::sort(Select([](const Entry& entry) { return entry.IsSeen && entry.Shading.Tint.A >= 1; }),
                      [this](const Entry* a, const Entry* b) {
                          return std::tuple(BatchKey(*a), _lamps.Of(*a), a->Depth, a) <
                                 std::tuple(BatchKey(*b), _lamps.Of(*b), b->Depth, b);
                      });
    _batcher.Build(_selection, _opaqueBatches, &_lamps);
    // What stands tallest goes first and the ground last, so that hidden pixels are rejected before they are shaded.
    std::ranges::sort(_opaqueBatches, {}, [](const Batch& batch) {
        const Entry& first = *batch.First;
        // False sorts before true, so posed figures lead and water comes last. The height is that
        // of the mesh in its own space, not of where the object stands.
        return std::tuple(first.Shading.IsWater, first.JointCount == 0, -first.Mesh->Bounds().Max.Y, &first);
    });
    _order.Order(list, _opaqueBatches, [this](const Mesh& mesh) -> DeviceMesh& { return Ready(mesh); });

    Select([](const Entry& entry) { return entry.IsSeen && entry.Shading.Tint.A < 1; });
    // Blending needs far surfaces drawn before near ones, so depth decides, in reverse, and the
    // batch key is left out.
    std::ranges::sort(_selection, {}, [](const Entry* entry) { return std::pair(-entry->Depth, entry); });
    _batcher.Build(_selection, _translucentBatches, &_lamps);

    // Uploaded after the last Build, because the batches of every pass index into this one buffer.
    _instanceBuffer.Upload(_batcher.Instances());
}

void MeshPass::DrawShadows(const ShadowMap& shadows, bool still, FrameStatistics& statistics) {
    const Gl::Program* current = nullptr;
    for (const Batch& batch : still ? _stillShadowBatches : _movingShadowBatches) {
        Gl::Program& program = ProgramFor({.IsDepthOnly = true, .IsPosed = batch.First->JointCount > 0});
        if (std::exchange(current, &program) != &program) {
            program.Use();
            program.Set("uViewProjection", shadows.ViewProjection());
        }
        const Mesh& shape = batch.First->Mesh->ShadowShape();
        Draw(batch, shape, Ready(shape), program, statistics);
    }
}

void MeshPass::DrawOpaque(const Lighting& lighting, FrameStatistics& statistics) {
    statistics.TriangleOrdersMade += _order.Made();
    statistics.TriangleOrdersKept += _order.Kept();
    DrawLit(_opaqueBatches, lighting, statistics);
}

void MeshPass::DrawTranslucent(const Lighting& lighting, FrameStatistics& statistics) {
    DrawLit(_translucentBatches, lighting, statistics);
}

void MeshPass::DrawLit(const std::vector<Batch>& batches, const Lighting& lighting, FrameStatistics& statistics) {
    const Gl::Program* current = nullptr;
    for (const Batch& batch : batches) {
        // `BlocksStartEven` is cleared without shadows, where ProgramFor ignores it; otherwise the
        // same shader could be compiled twice under two keys.
        Gl::Program& program = ProgramFor({.IsPosed = batch.First->JointCount > 0,
                                           .IsWater = batch.First->Shading.IsWater,
                                           .IsShadowed = lighting.Shadows != nullptr,
                                           .BlocksStartEven = lighting.Shadows && lighting.BlocksStartEven});
        const bool isNewProgram = std::exchange(current, &program) != &program;
        // Uniforms stay with their program, so the lighting is set only on a switch. `current`
        // starts as null, so the first batch of each call sets it.
        if (isNewProgram) SetLighting(program, lighting);
        _lamps.Set(program, batch, isNewProgram);
        const Mesh& mesh = *batch.First->Mesh;
        Draw(batch, mesh, Ready(mesh), program, statistics);
    }
}

Gl::Program& MeshPass::ProgramFor(const Variant& variant) {
    if (const auto found = _programs.find(variant); found != _programs.end()) return found->second;
    std::string defines =
        fmt::format("#define MAX_LIGHTS {}\n#define MAX_JOINTS {}\n", MaxLights, Model::MaxJoints + 1);
    if (variant.IsShadowed) defines += "#define SHADOWED\n";
    if (variant.IsShadowed && variant.BlocksStartEven) defines += "#define EVEN_BLOCKS\n";
    if (variant.IsDepthOnly) defines += "#define DEPTH_ONLY\n";
    if (variant.IsPosed) defines += "#define POSED\n";
    if (variant.IsWater) defines += "#define WATER\n";
    return _programs.try_emplace(variant, Shaders::MeshVertex, Shaders::MeshFragment, defines).first->second;
}

void MeshPass::SetLighting(Gl::Program& program, const Lighting& lighting) const {
    const RenderSettings& settings = lighting.Settings;
    const Sunlight& sun = _list->Sun();
    program.Use();
    program.Set("uViewProjection", _list->View().ViewProjection());
    program.Set("uEye", _list->View().Position);
    program.Set("uSeconds", lighting.Seconds);
    program.Set("uAmbient", settings.Ambient);
    program.Set("uTowardsSun", -sun.Direction);
    program.Set("uSunColor", sun.Color);
    program.Set("uShadowColorAndStrength", settings.ShadowColor.WithAlpha(sun.ShadowStrength));
    program.Set("uFogColor", settings.Fog.Color);
    program.SetVectors("uFog", settings.Fog.Terms());
    if (!lighting.Shadows) return;
    program.Set("uShadowProjection", lighting.Shadows->ViewProjection());
    program.Set("uShadowTexel", lighting.Shadows->TexelSize());
    // The blur is in texture coordinates: for a map of 1024 it is 1.24 / 1024, about 0.0012.
    program.Set("uShadowBlur", ShadowBlurTexels / static_cast<float>(lighting.Shadows->Size()));
    lighting.Shadows->Depth().Bind();
}

MeshPass::DeviceMesh& MeshPass::Ready(const Mesh& mesh) {
    // The mesh must be owned by a shared pointer: otherwise weak_from_this is empty, counts as
    // expired, and a new copy is made at every call.
    DeviceMesh& copy = _meshes.Of(mesh, [&] { return mesh.weak_from_this(); });
    // A new copy already carries the current revision and is not uploaded twice. Only the vertices
    // are refreshed; the indices on the device stay as they are.
    if (std::exchange(copy.Revision, mesh.Revision()) != mesh.Revision()) copy.Vertices.Upload(mesh.Vertices());
    return copy;
}

void MeshPass::Draw(const Batch& batch, const Mesh& mesh, DeviceMesh& copy, Gl::Program& program,
                    FrameStatistics& statistics) {
    const Entry& entry = *batch.First;
    // GLES 3.0 draws have no base instance, so the attributes are pointed at the batch's first
    // instance instead. The world matrix arrives as three rows of four floats, at 0, 16 and 32
    // bytes. Attach also leaves the vertex array bound for the draw.
    copy.Layout.Attach(_instanceBuffer, sizeof(Instance),
                       {{4, 4, Type::Float, offsetof(Instance, World)},
                        {5, 4, Type::Float, offsetof(Instance, World) + 4 * sizeof(float)},
                        {6, 4, Type::Float, offsetof(Instance, World) + 8 * sizeof(float)},
                        {7, 4, Type::Float, offsetof(Instance, Tint)},
                        {8, 4, Type::Float, offsetof(Instance, EmissionAndFrost)},
                        {9, 1, Type::Float, offsetof(Instance, Glow)}},
                       Gl::VertexArray::Rate::PerInstance, batch.FirstInstance * sizeof(Instance));
    // The joints are those of the batch's first entry and serve all its instances.
    if (entry.JointCount > 0) {
        _jointRows.clear();
        for (const Matrix4& joint : std::span(_list->JointMatrices()).subspan(entry.FirstJoint, entry.JointCount)) {
            std::ranges::copy(RowsOf(joint), std::back_inserter(_jointRows));
        }
        program.SetVectors("uJoints", _jointRows);
    }
    // Mirroring reverses the order of a triangle's corners, so the winding that counts as the
    // front flips with it.
    glFrontFace(entry.IsMirrored ? GL_CCW : GL_CW);
    const size_t indices = mesh.Indices().size();
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(indices), GL_UNSIGNED_INT, nullptr, batch.Count);
    statistics.CountDraw(indices / 3 * batch.Count);
    KeepDeviceBusy(indices / 3 * batch.Count);
}

// A software device transforms on this thread and fills pixels on its others, but starts those only at a flush.
// On a phone's tiled device a flush in the middle of a pass would be costly.
void MeshPass::KeepDeviceBusy(size_t triangles) {
    // The count carries over between draws and passes: 6000 triangles and then 5000 flush once,
    // after the second draw, and counting starts again from 0.
    _unflushedTriangles += triangles;
    if (!_isSoftwareDevice || _unflushedTriangles < TrianglesBetweenFlushes) return;
    _unflushedTriangles = 0;
    glFlush();
}

std::vector<uint32_t> MeshPass::DrawnIndices(const Mesh& mesh) {
    // Find makes no copy, so a mesh that has none on the device gives an empty result.
    DeviceMesh* copy = _meshes.Find(mesh);
    return copy ? copy->Indices.Download<uint32_t>() : std::vector<uint32_t>{};
}

}  // namespace Engine
