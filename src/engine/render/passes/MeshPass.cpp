#include "engine/render/passes/MeshPass.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <optional>

#include "engine/platform/SharedContext.h"
#include "engine/render/FrameStatistics.h"
#include "engine/render/Mesh.h"
#include "engine/render/Model.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/passes/Shaders.h"
#include "engine/render/passes/ShadowMap.h"

namespace Engine {
namespace {

using namespace Base;
using Type = Gl::Attribute::Type;

constexpr size_t MaxLights = 6;
static_assert(MaxLights <= 8, "a set of lamps has a bit for each");
/// Each flush hands the device's threads a new piece of the picture, and each piece costs them a start of their own:
/// fewer, larger pieces cost a tenth less processor time in all and made the frames of Home a sixth shorter.
constexpr size_t TrianglesBetweenFlushes = 10000;
/// A draw call costs the drawing thread of a software device about as much as one lamp's light on this many vertices.
constexpr double LampVerticesPerDraw = 1500;
/// How far apart the four samples of a shadow lie.
constexpr float ShadowBlurTexels = 1.24f;
/// Below this many triangles of opaque meshes a picture is drawn by one thread: a second one costs a merge of the
/// whole picture.
constexpr size_t SharedTrianglesAtLeast = 12000;
/// How far the second thread's share moves after each frame, towards both threads ending their shares together.
constexpr double ShareStep = 0.01;
constexpr uint64_t Forever = ~uint64_t{0};
/// A mesh drawn alone with at least this many triangles has them put in order for the camera, and again once the
/// camera has turned from the way they were put in order for by more than about 15 degrees, in the mesh's own space.
constexpr size_t OrderedTrianglesAtLeast = 200;
constexpr float OrderKeptWithin = 0.966f;

std::array<float, 12> RowsOf(const Matrix4& matrix) {
    std::array<float, 12> rows{};
    for (size_t i = 0; i < rows.size(); ++i) rows[i] = matrix.M[i % 4 * 4 + i / 4];
    return rows;
}

/// Entries with the same key can be instances of one draw, unless they are posed.
auto BatchKey(const DrawList::MeshEntry& entry) {
    return std::tuple(entry.Shading.IsWater, entry.JointCount, entry.Mesh, entry.IsMirrored);
}

bool IsBefore(const DrawList::MeshEntry* a, const DrawList::MeshEntry* b) {
    return std::tuple(BatchKey(*a), a->Depth, a) < std::tuple(BatchKey(*b), b->Depth, b);
}

uint64_t Mix(uint64_t value) {
    value ^= value >> 33;
    value *= 0xff51afd7ed558ccdULL;
    value ^= value >> 33;
    value *= 0xc4ceb9fe1a85ec53ULL;
    return value ^ (value >> 33);
}

/// Tells a still caster from the same mesh elsewhere, or after it has changed.
uint64_t KeyOf(const DrawList::MeshEntry& entry) {
    uint64_t key = Mix(reinterpret_cast<uintptr_t>(entry.Mesh) ^ Mix(static_cast<uint64_t>(entry.Mesh->Revision())));
    for (const float value : entry.World.M) key = Mix(key ^ std::bit_cast<uint32_t>(value));
    return key;
}

/// Where the entry's vertices lie in the world. A posed figure's joints each carry their part's box with them.
Bounds PlaceOf(const DrawList::MeshEntry& entry, const std::vector<Matrix4>& jointMatrices) {
    if (entry.JointCount == 0) return entry.Mesh->Bounds().Transformed(entry.World);
    const std::vector<Bounds>& parts = entry.Mesh->JointBounds();
    std::optional<Bounds> place;
    for (size_t joint = 0; joint < std::min<size_t>(parts.size(), entry.JointCount); ++joint) {
        if (parts[joint].Min.X > parts[joint].Max.X) continue;
        const Bounds part = parts[joint].Transformed(jointMatrices[entry.FirstJoint + joint]);
        if (!place) place = part;
        place->Encapsulate(part.Min);
        place->Encapsulate(part.Max);
    }
    return place.value_or(entry.Mesh->Bounds().Transformed(entry.World));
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

GLsync AsSync(void* fence) {
    return static_cast<GLsync>(fence);
}

void Forget(void*& fence) {
    if (fence) glDeleteSync(AsSync(std::exchange(fence, nullptr)));
}

}  // namespace

MeshPass::MeshPass() : _isSoftwareDevice(IsSoftwareDevice()) {}

MeshPass::~MeshPass() {
    if (!_helper) return;
    try {
        EndShare();
    } catch (...) {  // NOLINT(bugprone-empty-catch): what failed in the last share was reported when it was merged.
    }
    _helper->Context->Run([&] { _helper->Own.reset(); });
    _helper->Context.reset();
    Forget(_helper->Prepared);
    if (_helper->Shadows) Forget(*_helper->Shadows);
}

MeshPass::DeviceMesh::DeviceMesh(const Mesh& mesh) : Revision(mesh.Revision()) {
    Vertices.Upload(mesh.Vertices());
    AttachVertices(Layout, Vertices);
    Indices.Upload(mesh.Indices());
}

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
    _instances.clear();
    _meshes.Sweep();

    // A posed figure may reach beyond its mesh at rest; it is kept whenever its shadow can be seen.
    const auto casts = [shadows](const Entry& entry) {
        return entry.ShadowIsSeen && shadows &&
               (entry.JointCount > 0 || shadows->Covers(entry.Mesh->Bounds().Transformed(entry.World)));
    };
    std::ranges::sort(Select(casts), IsBefore);
    if (shadows) {
        BuildShadowBatches(*shadows);
    } else {
        _stillShadowBatches.clear();
        _movingShadowBatches.clear();
    }

    ChooseLights();
    FindLamps();
    std::ranges::sort(Select([](const Entry& entry) { return entry.IsSeen && entry.Shading.Tint.A >= 1; }),
                      [this](const Entry* a, const Entry* b) {
                          return std::tuple(BatchKey(*a), LampsOf(*a), a->Depth, a) <
                                 std::tuple(BatchKey(*b), LampsOf(*b), b->Depth, b);
                      });
    BuildBatches(_selection, _opaqueBatches, true);
    // What stands tallest goes first and the ground last, so that hidden pixels are rejected before they are shaded.
    std::ranges::sort(_opaqueBatches, {}, [](const Batch& batch) {
        const Entry& first = *batch.First;
        return std::tuple(first.Shading.IsWater, first.JointCount == 0, -first.Mesh->Bounds().Max.Y, &first);
    });
    OrderTriangles();

    Select([](const Entry& entry) { return entry.IsSeen && entry.Shading.Tint.A < 1; });
    std::ranges::sort(_selection, {}, [](const Entry* entry) { return std::pair(-entry->Depth, entry); });
    BuildBatches(_selection, _translucentBatches, true);

    _instanceBuffer.Upload(_instances);
}

void MeshPass::BuildBatches(const std::vector<const Entry*>& entries, std::vector<Batch>& batches, bool isLit) {
    batches.clear();
    for (const Entry* entry : entries) {
        const LampSet lamps = isLit ? LampsOf(*entry) : 0;
        if (batches.empty() || entry->JointCount > 0 || BatchKey(*entry) != BatchKey(*batches.back().First) ||
            lamps != batches.back().Lamps) {
            batches.push_back({entry, _instances.size(), 0, lamps});
        }
        batches.back().Count += 1;
        const Shading& shading = entry->Shading;
        _instances.push_back({RowsOf(entry->World), shading.Tint.WithAlpha(Clamp01(shading.Tint.A)),
                              shading.Emission.WithAlpha(shading.Frost), shading.Glow});
    }
    if (isLit) JoinSplitBatches(batches);
}

// A lamp on every vertex of a few copies can cost less than another draw call. The batches of one mesh lie side by
// side, and so do their instances.
void MeshPass::JoinSplitBatches(std::vector<Batch>& batches) {
    const auto joinable = [](const Batch& a, const Batch& b) {
        return a.First->JointCount == 0 && b.First->JointCount == 0 && BatchKey(*a.First) == BatchKey(*b.First);
    };
    auto kept = batches.begin();
    for (auto first = batches.begin(); first != batches.end();) {
        auto last = std::next(first);
        while (last != batches.end() && joinable(*first, *last)) ++last;
        const double vertices = static_cast<double>(first->First->Mesh->Vertices().size());
        double apart = static_cast<double>(std::distance(first, last) - 1) * LampVerticesPerDraw;
        int count = 0;
        LampSet lamps = 0;
        for (auto batch = first; batch != last; ++batch) {
            apart += vertices * batch->Count * std::popcount(batch->Lamps);
            count += batch->Count;
            lamps |= batch->Lamps;
        }
        if (vertices * count * std::popcount(lamps) <= apart) {
            *kept++ = {first->First, first->FirstInstance, count, lamps};
        } else {
            kept = std::move(first, last, kept);
        }
        first = last;
    }
    batches.erase(kept, batches.end());
}

// The kept picture holds casters that stood in the last frame as they stand now. Where one of them moves or goes, the
// regions that it reached are drawn again, and the whole picture when the map is aimed anew. A caster that stops
// moving, or comes into the map, is drawn with the moving ones until then, or until drawing such newcomers frame after
// frame has cost as much as drawing their regions once. So a thing that stops and starts again, like a tree shaking
// under the axe, costs one drawing of the regions around it, not two a blow, and a small scene takes its still things
// in at once.
void MeshPass::BuildShadowBatches(const ShadowMap& shadows) {
    using Regions = ShadowMap::Regions;
    // Never more than this of them each frame.
    constexpr size_t MostNewcomerTriangles = 2500;
    std::swap(_casterKeys, _lastCasterKeys);
    _casterKeys.clear();
    _casters.clear();
    std::vector<const Entry*> moving;
    for (const Entry* entry : _selection) {
        if (entry->JointCount > 0) {
            moving.push_back(entry);
            continue;
        }
        const Mesh& shape = entry->Mesh->ShadowShape();
        const uint64_t key = KeyOf(*entry);
        _casterKeys.push_back(key);
        _casters.push_back({key, entry, shadows.RegionsOf(shape.BoundsAt(entry->World)), shape.Indices().size() / 3});
    }
    std::ranges::sort(_casterKeys);
    const auto picturedIn = [&](uint64_t key) -> std::optional<Regions> {
        const auto found = std::ranges::lower_bound(_pictured, key, {}, &std::pair<uint64_t, Regions>::first);
        return found != _pictured.end() && found->first == key ? std::optional(found->second) : std::nullopt;
    };
    const auto stoodStill = [&](uint64_t key) { return std::ranges::binary_search(_lastCasterKeys, key); };

    const bool isAimed = _picturedAim == shadows.ViewProjection() && shadows.HoldsStill();
    Regions redrawn = isAimed ? 0 : ShadowMap::AllRegions;
    if (isAimed) {
        for (const auto& [key, regions] : _pictured) {
            if (!std::ranges::binary_search(_casterKeys, key)) redrawn |= regions;
        }
        Regions arrived = 0;
        size_t newcomers = 0;
        for (const Caster& caster : _casters) {
            if (picturedIn(caster.Key) || !stoodStill(caster.Key)) continue;
            newcomers += caster.Triangles;
            arrived |= caster.Regions;
        }
        _newcomersCost += newcomers;
        arrived = ShadowMap::Enclosing(arrived);
        // Besides the newcomers, which are drawn either way.
        size_t drawingThem = 0;
        for (const Caster& caster : _casters) {
            if ((caster.Regions & arrived) != 0 && picturedIn(caster.Key)) drawingThem += caster.Triangles;
        }
        if (newcomers > MostNewcomerTriangles || (arrived != 0 && _newcomersCost > drawingThem)) redrawn |= arrived;
    }
    _stillRedraw = ShadowMap::Enclosing(redrawn);

    // Drawing regions again keeps what the picture shows elsewhere: a caster in it is drawn where it reaches into them,
    // and one that stood still joins it if it lies wholly inside them.
    std::vector<const Entry*> still;
    if (_stillRedraw != 0) {
        std::vector<std::pair<uint64_t, Regions>> pictured;
        for (const Caster& caster : _casters) {
            const bool wasPictured = isAimed && picturedIn(caster.Key);
            const bool joins = stoodStill(caster.Key) && (caster.Regions & ~_stillRedraw) == 0;
            if (!wasPictured && !joins) continue;
            pictured.emplace_back(caster.Key, caster.Regions);
            if ((caster.Regions & _stillRedraw) != 0) still.push_back(caster.Entry);
        }
        std::ranges::sort(pictured);
        _pictured = std::move(pictured);
        _picturedAim = shadows.ViewProjection();
        _newcomersCost = 0;
    }
    for (const Caster& caster : _casters) {
        if (!picturedIn(caster.Key)) moving.push_back(caster.Entry);
    }
    BuildBatches(still, _stillShadowBatches, false);
    BuildBatches(moving, _movingShadowBatches, false);
}

// When there are too many, the lamps nearest to the middle of the picture are kept.
void MeshPass::ChooseLights() {
    _lights = _list->Lights();
    std::ranges::sort(_lights, {}, [&](const PointLight& light) {
        const Vector2 offset = _list->View().WorldToViewport(light.Position).XY() - Vector2::One / 2;
        return offset.Magnitude() / light.Range;
    });
    _lights.resize(std::min(_lights.size(), MaxLights));
}

// Most things stand far from every lamp, and their vertices then need not look at any. A lamp adds nothing beyond its
// range, so leaving out those that cannot reach a thing changes none of its light.
void MeshPass::FindLamps() {
    const std::vector<Entry>& entries = _list->Meshes();
    _entryLamps.assign(entries.size(), 0);
    for (size_t i = 0; i < entries.size(); ++i) {
        if (!entries[i].IsSeen) continue;
        const Bounds place = PlaceOf(entries[i], _list->JointMatrices());
        for (size_t lamp = 0; lamp < _lights.size(); ++lamp) {
            const PointLight& light = _lights[lamp];
            if (Distance(place.ClosestPoint(light.Position), light.Position) < light.Range) {
                _entryLamps[i] |= static_cast<LampSet>(1 << lamp);
            }
        }
    }
}

void MeshPass::SetLamps(Gl::Program& program, const Batch& batch, Drawer& drawer, bool isNewProgram) const {
    drawer.NextLamps.clear();
    for (size_t lamp = 0; lamp < _lights.size(); ++lamp) {
        if ((batch.Lamps & (1 << lamp)) == 0) continue;
        const auto& [position, range, color, intensity] = _lights[lamp];
        drawer.NextLamps.insert(drawer.NextLamps.end(),
                                {position.X, position.Y, position.Z, 1 / range, color.R, color.G, color.B, intensity});
    }
    if (!isNewProgram && drawer.NextLamps == drawer.Lamps) return;
    std::swap(drawer.Lamps, drawer.NextLamps);
    program.Set("uLightCount", static_cast<int>(drawer.Lamps.size() / 8));
    program.SetVectors("uLights", drawer.Lamps);
}

void MeshPass::DrawShadows(const ShadowMap& shadows, bool still, FrameStatistics& statistics) {
    const Gl::Program* current = nullptr;
    for (const Batch& batch : still ? _stillShadowBatches : _movingShadowBatches) {
        Gl::Program& program = ProgramFor(_drawer, {.IsDepthOnly = true, .IsPosed = batch.First->JointCount > 0});
        if (std::exchange(current, &program) != &program) {
            program.Use();
            program.Set("uViewProjection", shadows.ViewProjection());
        }
        const Mesh& shape = batch.First->Mesh->ShadowShape();
        Draw(batch, shape, Ready(shape), program, _drawer, statistics);
    }
}

void MeshPass::DrawOpaque(const Lighting& lighting, FrameStatistics& statistics) {
    DrawLit(_opaqueBatches, lighting, _drawer, statistics);
    if (_helper && _helper->IsDrawing) JoinShare(statistics);
}

void MeshPass::DrawTranslucent(const Lighting& lighting, FrameStatistics& statistics) {
    DrawLit(_translucentBatches, lighting, _drawer, statistics);
}

void MeshPass::DrawLit(const std::vector<Batch>& batches, const Lighting& lighting, Drawer& drawer,
                       FrameStatistics& statistics, const std::vector<DeviceMesh*>* copies) {
    const Gl::Program* current = nullptr;
    for (size_t i = 0; i < batches.size(); ++i) {
        const Batch& batch = batches[i];
        Gl::Program& program = ProgramFor(drawer, {.IsPosed = batch.First->JointCount > 0,
                                                   .IsWater = batch.First->Shading.IsWater,
                                                   .IsShadowed = lighting.Shadows != nullptr,
                                                   .BlocksStartEven = lighting.Shadows && lighting.BlocksStartEven});
        const bool isNewProgram = std::exchange(current, &program) != &program;
        if (isNewProgram) SetLighting(program, lighting);
        SetLamps(program, batch, drawer, isNewProgram);
        const Mesh& mesh = *batch.First->Mesh;
        Draw(batch, mesh, copies ? *(*copies)[i] : Ready(mesh), program, drawer, statistics);
    }
}

Gl::Program& MeshPass::ProgramFor(Drawer& drawer, const Variant& variant) {
    if (const auto found = drawer.Programs.find(variant); found != drawer.Programs.end()) return found->second;
    std::string defines =
        fmt::format("#define MAX_LIGHTS {}\n#define MAX_JOINTS {}\n", MaxLights, Model::MaxJoints + 1);
    if (variant.IsShadowed) defines += "#define SHADOWED\n";
    if (variant.IsShadowed && variant.BlocksStartEven) defines += "#define EVEN_BLOCKS\n";
    if (variant.IsDepthOnly) defines += "#define DEPTH_ONLY\n";
    if (variant.IsPosed) defines += "#define POSED\n";
    if (variant.IsWater) defines += "#define WATER\n";
    return drawer.Programs.try_emplace(variant, Shaders::MeshVertex, Shaders::MeshFragment, defines).first->second;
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
    program.Set("uShadowBlur", ShadowBlurTexels / static_cast<float>(lighting.Shadows->Size()));
    lighting.Shadows->Depth().Bind();
}

// A pixel hidden by what was drawn before it is left out before it is shaded, but one hidden by what comes after it
// is shaded in vain. A building's walls, roof and the things about it come in the order they were made in, so in the
// finished town each pixel of the opaque pass was shaded 1.55 times, and with their triangles nearest first 1.08
// times. Only the order changes, so a mesh seen from a way it was not put in order for looks the same.
void MeshPass::OrderTriangles() {
    const Vector3 forward = _list->View().Rotation * Vector3::Forward;
    ++_pictures;
    for (const Batch& batch : _opaqueBatches) {
        const Entry& entry = *batch.First;
        if (batch.Count != 1 || entry.Shading.IsWater || entry.Mesh->Indices().size() < 3 * OrderedTrianglesAtLeast) {
            continue;
        }
        // Depth along the camera's way is `Dot(forward, world * p)`, which is `Dot(world^T * forward, p)` in the mesh.
        const Matrix4& world = entry.JointCount > 0 ? _list->JointMatrices()[entry.FirstJoint] : entry.World;
        const Vector3 way =
            Vector3{Dot(world.Column(0), forward), Dot(world.Column(1), forward), Dot(world.Column(2), forward)}
                .Normalized();
        DeviceMesh& copy = Ready(*entry.Mesh);
        if (std::exchange(copy.OrderedInPicture, _pictures) == _pictures) continue;
        if (Dot(way, copy.OrderedFor) < OrderKeptWithin) OrderTriangles(entry, copy, way);
    }
}

void MeshPass::OrderTriangles(const Entry& entry, DeviceMesh& copy, Vector3 way) {
    const std::vector<Vertex>& vertices = entry.Mesh->Vertices();
    const std::vector<uint32_t>& indices = entry.Mesh->Indices();
    const Vector3 forward = _list->View().Rotation * Vector3::Forward;
    // A posed figure's parts each lie as their joint carries them.
    const auto depthOf = [&](uint32_t first) {
        const Vertex& corner = vertices[indices[first]];
        const Vector3 middle =
            (corner.Position + vertices[indices[first + 1]].Position + vertices[indices[first + 2]].Position) / 3.0f;
        if (entry.JointCount == 0) return Dot(way, middle);
        const uint32_t joint = std::min<uint32_t>(corner.Joint, entry.JointCount - 1);
        return Dot(forward, _list->JointMatrices()[entry.FirstJoint + joint].TransformPoint(middle));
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

MeshPass::DeviceMesh& MeshPass::Ready(const Mesh& mesh) {
    DeviceMesh& copy = _meshes.Of(mesh, [&] { return mesh.weak_from_this(); });
    if (std::exchange(copy.Revision, mesh.Revision()) != mesh.Revision()) copy.Vertices.Upload(mesh.Vertices());
    return copy;
}

void MeshPass::Draw(const Batch& batch, const Mesh& mesh, DeviceMesh& copy, Gl::Program& program, Drawer& drawer,
                    FrameStatistics& statistics) {
    const Entry& entry = *batch.First;
    Gl::VertexArray& layout = drawer.Layout ? *drawer.Layout : copy.Layout;
    if (drawer.Layout) {
        AttachVertices(layout, copy.Vertices);
        copy.Indices.Bind();
    }
    layout.Attach(_instanceBuffer, sizeof(Instance),
                  {{4, 4, Type::Float, offsetof(Instance, World)},
                   {5, 4, Type::Float, offsetof(Instance, World) + 4 * sizeof(float)},
                   {6, 4, Type::Float, offsetof(Instance, World) + 8 * sizeof(float)},
                   {7, 4, Type::Float, offsetof(Instance, Tint)},
                   {8, 4, Type::Float, offsetof(Instance, EmissionAndFrost)},
                   {9, 1, Type::Float, offsetof(Instance, Glow)}},
                  Gl::VertexArray::Rate::PerInstance, batch.FirstInstance * sizeof(Instance));
    if (entry.JointCount > 0) {
        drawer.JointRows.clear();
        for (const Matrix4& joint : std::span(_list->JointMatrices()).subspan(entry.FirstJoint, entry.JointCount)) {
            std::ranges::copy(RowsOf(joint), std::back_inserter(drawer.JointRows));
        }
        program.SetVectors("uJoints", drawer.JointRows);
    }
    glFrontFace(entry.IsMirrored ? GL_CCW : GL_CW);
    const size_t indices = mesh.Indices().size();
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(indices), GL_UNSIGNED_INT, nullptr, batch.Count);
    statistics.CountDraw(indices / 3 * batch.Count);
    KeepDeviceBusy(drawer, indices / 3 * batch.Count);
}

// A software device transforms on this thread and fills pixels on its others, but starts those only at a flush.
// On a phone's tiled device a flush in the middle of a pass would be costly.
void MeshPass::KeepDeviceBusy(Drawer& drawer, size_t triangles) const {
    drawer.UnflushedTriangles += triangles;
    if (!_isSoftwareDevice || drawer.UnflushedTriangles < TrianglesBetweenFlushes) return;
    if (drawer.MayFlush && !drawer.MayFlush()) return;
    drawer.UnflushedTriangles = 0;
    glFlush();
}

bool MeshPass::WouldShare(const Lighting& lighting) const {
    if (!_isSoftwareDevice || _isAlone || !lighting.Settings.SharesDrawing) return false;
    size_t triangles = 0;
    for (const Batch& batch : _opaqueBatches) triangles += batch.First->Mesh->Indices().size() / 3 * batch.Count;
    return triangles >= SharedTrianglesAtLeast;
}

void MeshPass::ShareOpaque(const Lighting& lighting, const Gl::Texture& color, const Gl::Texture& depth) {
    if (_helper) EndShare();
    if (!WouldShare(lighting)) return;
    if (!_helper) {
        std::unique_ptr<SharedContext> context = SharedContext::Make();
        if (!context) {
            _isAlone = true;
            return;
        }
        _helper = std::make_unique<Helper>();
        _helper->Context = std::move(context);
        _helper->Context->Run([&] {
            _helper->Own = std::make_unique<Helper::OwnObjects>();
            _helper->Own->Drawer.Layout.emplace();
            _helper->Own->Drawer.MayFlush = [this] { return MayFillShare(); };
        });
    }
    Helper& helper = *_helper;
    SplitOpaque();
    if (helper.Batches.empty()) return;
    helper.Meshes.clear();
    for (const Batch& batch : helper.Batches) helper.Meshes.push_back(&Ready(*batch.First->Mesh));
    helper.Prepared = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    glFlush();
    helper.Shadows.reset();
    if (!lighting.Shadows) helper.Shadows = nullptr;
    helper.ShadowsDone = !lighting.Shadows;
    helper.Statistics = {};
    helper.IsDrawing = true;
    const ShareTarget target{color.Id(), depth.Id(), color.Width(), color.Height()};
    helper.Context->Start([this, lighting, target] { DrawShare(lighting, target); });
}

// Only plain meshes are shared, which one build of the shaders draws; the second context then hands its device the
// shadow map once, and sharing the posed figures and the water as well made the frames no shorter. Each batch goes
// to the thread that is further behind its share of what has been split so far, so that both keep the order of
// drawing, tall things first, and take a like mixture of them.
void MeshPass::SplitOpaque() {
    Helper& helper = *_helper;
    if (helper.OwnDoneAt != std::chrono::steady_clock::time_point{}) {
        helper.Share += helper.DoneAt > helper.OwnDoneAt ? -ShareStep : ShareStep;
        helper.Share = std::clamp(helper.Share, 0.05, 0.95);
    }
    helper.Batches.clear();
    double all = 0;
    double shared = 0;
    auto kept = _opaqueBatches.begin();
    for (const Batch& batch : _opaqueBatches) {
        const Mesh& mesh = *batch.First->Mesh;
        const double cost = static_cast<double>(batch.Count) *
                                (static_cast<double>(mesh.Vertices().size()) * (1 + std::popcount(batch.Lamps)) +
                                 static_cast<double>(mesh.Indices().size())) +
                            LampVerticesPerDraw;
        all += cost;
        const bool isPlain = batch.First->JointCount == 0 && !batch.First->Shading.IsWater;
        if (isPlain && shared + cost / 2 <= all * helper.Share) {
            shared += cost;
            helper.Batches.push_back(batch);
        } else {
            *kept++ = batch;
        }
    }
    _opaqueBatches.erase(kept, _opaqueBatches.end());
}

// Its own framebuffer is made for each share: one context's cannot be bound in another, and one made once would keep a
// texture that was replaced.
void MeshPass::DrawShare(const Lighting& lighting, const ShareTarget& target) {
    Helper& helper = *_helper;
    Helper::OwnObjects& own = *helper.Own;
    // The device takes in what was uploaded before it draws this context's first mesh; the thread need not wait for
    // the other context's drawing, the last frame's included.
    glWaitSync(AsSync(helper.Prepared), 0, GL_TIMEOUT_IGNORED);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.Color, 0);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, target.Depth, 0);
    glViewport(0, 0, target.Width, target.Height);
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
    DrawLit(helper.Batches, lighting, own.Drawer, helper.Statistics, &helper.Meshes);
    helper.DoneAt = std::chrono::steady_clock::now();
    {
        std::unique_lock lock(helper.Mutex);
        helper.ShadowsKnown.wait(lock, [&] { return helper.Shadows.has_value(); });
    }
    if (*helper.Shadows) glClientWaitSync(AsSync(*helper.Shadows), 0, Forever);
    own.Drawer.UnflushedTriangles = 0;
    glFlush();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &framebuffer);
}

bool MeshPass::MayFillShare() {
    Helper& helper = *_helper;
    if (helper.ShadowsDone) return true;
    void* fence = nullptr;
    {
        std::lock_guard lock(helper.Mutex);
        if (!helper.Shadows) return false;
        fence = *helper.Shadows;
    }
    helper.ShadowsDone = glClientWaitSync(AsSync(fence), 0, 0) != GL_TIMEOUT_EXPIRED;
    return helper.ShadowsDone;
}

void MeshPass::ShadowsDrawn() {
    if (!_helper || !_helper->IsDrawing || _helper->Shadows) return;
    void* fence = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    glFlush();
    {
        std::lock_guard lock(_helper->Mutex);
        _helper->Shadows = fence;
    }
    _helper->ShadowsKnown.notify_all();
}

// A share whose picture was not drawn to the end, because something failed in between, is waited for and dropped.
void MeshPass::EndShare() {
    Helper& helper = *_helper;
    if (!std::exchange(helper.IsDrawing, false)) return;
    {
        std::lock_guard lock(helper.Mutex);
        if (!helper.Shadows) helper.Shadows = nullptr;
    }
    helper.ShadowsKnown.notify_all();
    const auto forget = [&] {
        Forget(helper.Prepared);
        if (helper.Shadows) Forget(*helper.Shadows);
        helper.Shadows.reset();
    };
    try {
        helper.Context->Wait();
    } catch (...) {
        forget();
        throw;
    }
    forget();
}

// The device fills in what each context hands it in the order it was handed, so what this one draws next lies over
// the share.
void MeshPass::JoinShare(FrameStatistics& statistics) {
    Helper& helper = *_helper;
    helper.OwnDoneAt = std::chrono::steady_clock::now();
    glFlush();
    helper.Context->Wait();
    helper.IsDrawing = false;
    Forget(helper.Prepared);
    if (helper.Shadows) Forget(*helper.Shadows);
    helper.Shadows.reset();
    statistics.DrawCalls += helper.Statistics.DrawCalls;
    statistics.Triangles += helper.Statistics.Triangles;
}

}  // namespace Engine
