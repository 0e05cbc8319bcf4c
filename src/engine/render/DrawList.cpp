#include "engine/render/DrawList.h"

#include <algorithm>

#include "engine/render/Mesh.h"
#include "engine/render/Model.h"

namespace Engine {

using namespace Base;

Sunlight Sunlight::Usual() {
    return {Quaternion::Euler({42, 55, 0}) * Vector3::Forward, Base::Color{1, 0.82f, 0.52f} * 0.54f, 0.9f};
}

void DrawList::Begin(const Viewpoint& viewpoint, const Sunlight& sun) {
    _viewpoint = viewpoint;
    _frustum = Frustum(viewpoint);
    _right = viewpoint.Rotation * Vector3::Right;
    _up = viewpoint.Rotation * Vector3::Up;
    _forward = viewpoint.Rotation * Vector3::Forward;
    _sun = sun;
    _shadowCover.reset();
    _meshes.clear();
    _jointMatrices.clear();
    _quads.clear();
    _lights.clear();
}

void DrawList::Add(const Mesh& mesh, const Matrix4& world, const Shading& shading) {
    TryAdd(mesh, world, mesh.BoundsAt(world), shading);
}

void DrawList::Add(const Model& model, const Matrix4& world, const Shading& shading) {
    for (const Model::Piece& piece : model.Pieces) {
        Shading own = piece.IsWater ? Shading{.IsWater = true} : shading;
        own.CastsShadow = own.CastsShadow && piece.CastsShadow;
        Add(*piece.Mesh, world, own);
    }
}

void DrawList::AddPosed(const Mesh& mesh, std::span<const Matrix4> matrices, const Bounds& worldBounds,
                        const Shading& shading) {
    // Most of the time a building's moving parts stand still: it is then drawn as a plain copy of its mesh, which
    // costs the device less and shares a draw with its like.
    if (IsAtRest(matrices)) {
        Add(mesh, matrices.front(), shading);
        return;
    }
    if (!TryAdd(mesh, matrices.front(), worldBounds, shading)) return;
    _meshes.back().FirstJoint = static_cast<uint32_t>(_jointMatrices.size());
    _meshes.back().JointCount = static_cast<uint32_t>(matrices.size());
    _jointMatrices.insert(_jointMatrices.end(), matrices.begin(), matrices.end());
}

void DrawList::Add(const Billboard& billboard) {
    const Vector3 center = billboard.Position;
    const float diagonal = billboard.Size.Magnitude();
    if (billboard.Color.A <= 0 || !_frustum.Touches(Bounds::Around(center, Vector3::One * diagonal))) return;

    const Vector3 right = billboard.LiesFlat ? Vector3::Right : _right;
    const Vector3 up = billboard.LiesFlat ? Vector3::Forward : _up;
    const float sine = std::sin(billboard.Rotation * DegreesToRadians);
    const float cosine = std::cos(billboard.Rotation * DegreesToRadians);
    const Vector3 across = (right * cosine - up * sine) * (billboard.Size.X / 2);
    const Vector3 along = (right * sine + up * cosine) * (billboard.Size.Y / 2);
    Add(Quad{
        .Corners = {center - across - along, center - across + along, center + across + along, center + across - along},
        .Color = billboard.Color,
        .Shape = billboard.Shape,
        .Additive = billboard.Additive,
        .IsMark = billboard.LiesFlat});
}

// Each joint's matrix takes a vertex from the mesh at rest to the world, so a joint at rest has the root's matrix.
// A hidden joint has a matrix of no size.
bool DrawList::IsAtRest(std::span<const Matrix4> matrices) {
    // Much less than a millimetre anywhere in a locality, but more than the rounding of the matrices' products.
    constexpr float Tolerance = 1e-4f;
    const Matrix4& root = matrices.front();
    return std::ranges::all_of(matrices.subspan(1), [&](const Matrix4& joint) {
        for (size_t i = 0; i < joint.M.size(); ++i) {
            if (std::abs(joint.M[i] - root.M[i]) > Tolerance) return false;
        }
        return true;
    });
}

// A shadow is taken to end at ground level, or at the caster's own foot where that is lower.
Vector3 DrawList::ShadowReach(const Bounds& box) const {
    constexpr float LowestSun = 0.2f;
    if (_sun.ShadowStrength <= 0) return {};
    const float drop = box.Max.Y - std::min(box.Min.Y, 0.f);
    return _sun.Direction * (drop / std::max(-_sun.Direction.Y, LowestSun));
}

bool DrawList::IsInCover(const Bounds& box) const {
    if (_sun.ShadowStrength <= 0) return false;
    const Bounds seen = box.Transformed(*_shadowCover);
    return seen.Max.X >= -1 && seen.Min.X <= 1 && seen.Max.Y >= -1 && seen.Min.Y <= 1 && seen.Max.Z >= -1 &&
           seen.Min.Z <= 1;
}

// What is small every way, a pebble, a lump of snow or a thing lying about, casts a shadow that its own dark foot
// already shows.
bool DrawList::CastsShadow(const Bounds& box, const Shading& shading) const {
    constexpr float SmallestCaster = 0.4f;
    const Vector3 size = box.Size();
    return shading.CastsShadow && shading.Tint.A >= 1 && _sun.ShadowStrength > 0 &&
           std::max({size.X, size.Y, size.Z}) >= SmallestCaster;
}

bool DrawList::TryAdd(const Mesh& mesh, const Matrix4& world, const Bounds& box, const Shading& shading) {
    if (shading.Tint.A <= 0 || mesh.Indices().empty()) return false;
    const bool isSeen = _frustum.Touches(box);
    const bool casts = CastsShadow(box, shading);
    const bool shadowIsSeen = casts && (isSeen || Concerns(box));
    if (!isSeen && !shadowIsSeen) return false;
    _meshes.push_back({&mesh, world, shading, 0, 0, DepthOf(box.Center()), IsMirroring(world), isSeen, shadowIsSeen});
    return true;
}

}  // namespace Engine
