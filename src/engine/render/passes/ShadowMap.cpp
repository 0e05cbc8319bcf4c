#include "engine/render/passes/ShadowMap.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <bit>
#include <limits>

#include "engine/render/Viewpoint.h"

namespace Engine {
namespace {

using namespace Base;

/// Shadows fall on what lies between these heights, up to this far beyond the nearest ground in sight.
constexpr float LowestReceiver = -1;
constexpr float HighestReceiver = 7;
constexpr float ShadowDistance = 45;
/// How far towards the sun a caster may stand from what it shades.
constexpr float CasterReach = 40;
/// The margin around the ground in sight, as a share of it. The camera can move half of it either way before the
/// map must be aimed anew and its still casters drawn again.
constexpr float MarginShare = 0.25f;
constexpr int MarginStep = 64;

Bounds VisibleGround(const Viewpoint& viewpoint, const Matrix4& toSun) {
    const float farthest = std::min(viewpoint.Far, std::max(viewpoint.Position.Y, 0.f) * 1.5f + ShadowDistance);
    std::optional<Bounds> bounds;
    for (const Vector2 corner : {Vector2{0, 0}, Vector2{0, 1}, Vector2{1, 0}, Vector2{1, 1}}) {
        const Vector3 ray = viewpoint.RayThrough(corner);
        const auto depthAt = [&](float height) { return Clamp((height - viewpoint.Position.Y) / ray.Y, 0, farthest); };
        const bool descends = ray.Y < 0;
        for (const float depth :
             {descends ? depthAt(HighestReceiver) : 0, descends ? depthAt(LowestReceiver) : farthest}) {
            const Vector3 point = toSun.TransformPoint(viewpoint.Position + ray * depth);
            if (!bounds) bounds = {point, point};
            bounds->Encapsulate(point);
        }
    }
    return *bounds;
}

/// Sizes go in steps, so that they stay the same while the camera moves.
float Stepped(float size) {
    constexpr float Step = 1.1f;
    return std::pow(Step, std::ceil(std::log(size * 1.02f + 0.01f) / std::log(Step)));
}

/// The centre moves by whole texels, so that shadows do not shimmer as the camera moves.
Bounds Steadied(const Bounds& bounds, float texels) {
    Vector3 center = bounds.Center();
    Vector3 size = bounds.Size();
    for (int axis = 0; axis < 2; ++axis) {
        size[axis] = Stepped(size[axis]);
        const float texel = size[axis] / texels;
        center[axis] = std::round(center[axis] / texel) * texel;
    }
    return Bounds::Around(center, size);
}

}  // namespace

ShadowMap::ShadowMap(int texels)
    : _texels(texels),
      _map(texels + (RoundToInt(texels * MarginShare) + MarginStep - 1) / MarginStep * MarginStep),
      _still(Size()) {}

void ShadowMap::Fit(const Viewpoint& viewpoint, Vector3 sunDirection, const std::optional<Bounds>& subject) {
    // With the map's upward side along the camera's heading, the long strip of a portrait view fills it well.
    const Vector3 heading = viewpoint.Rotation * Vector3{0, 1, 1};
    const Matrix4 toSun =
        Matrix4::Compose({}, Quaternion::LookRotation(sunDirection, heading.WithY(0)).Inverse(), Vector3::One);
    const auto size = static_cast<float>(Size());
    Bounds box;
    if (subject) {
        box = Steadied(subject->Transformed(toSun), size);
        box.Min.Z -= 1;
        box.Max.Z += 1;
    } else {
        Bounds needed = VisibleGround(viewpoint, toSun);
        needed.Min.Z -= CasterReach;
        needed.Max.Z += 1;
        box = Aimed(toSun, needed);
    }
    _viewProjection = Matrix4::Compose(box.Center(), {}, box.Extents()).AffineInverse() * toSun;
    _texelSize = std::max(box.Size().X, box.Size().Y) / size;
}

// While the ground in sight stays inside the map's box it keeps its aim; when it leaves, the box is aimed at it again.
// Each side is the ground's, in steps, with the margin added, and a texel stays as large as without it. A camera that
// moves on carries the ground out of the box the way it went, so the box is set ahead of the ground by as much as the
// ground has moved since the last aim, up to the whole margin: walking on, the picture lasts about twice as far as
// with the ground in the middle.
Bounds ShadowMap::Aimed(const Matrix4& toSun, const Bounds& needed) {
    const float share = static_cast<float>(Size()) / static_cast<float>(_texels);
    Vector3 size;
    for (int axis = 0; axis < 3; ++axis) size[axis] = Stepped(needed.Size()[axis]) * share;
    const bool isSameAim = _aim && _aim->ToSun == toSun && _aim->Size == size;
    if (isSameAim && _aim->Box.Contains(needed.Min) && _aim->Box.Contains(needed.Max)) return _aim->Box;
    Vector3 center = needed.Center();
    for (int axis = 0; axis < 3; ++axis) {
        const float texel = size[axis] / static_cast<float>(Size());
        if (isSameAim) {
            // Less a texel or two, which the rounding below may take.
            const float margin = std::max((size[axis] - needed.Size()[axis]) / 2 - 2 * texel, 0.f);
            const float moved = center[axis] - _aim->Box.Center()[axis];
            if (margin > 0) center[axis] += Clamp(moved / margin, -1, 1) * margin;
        }
        if (axis < 2) center[axis] = std::round(center[axis] / texel) * texel;
    }
    _aim = {toSun, size, Bounds::Around(center, size)};
    return _aim->Box;
}

ShadowMap::Regions ShadowMap::RegionsOf(const Bounds& box) const {
    const Bounds seen = box.Transformed(_viewProjection);
    if (seen.Max.X < -1 || seen.Min.X > 1 || seen.Max.Y < -1 || seen.Min.Y > 1) return 0;
    const auto region = [](float place) {
        return std::clamp(static_cast<int>(std::floor((place + 1) / 2 * RegionsAcross)), 0, RegionsAcross - 1);
    };
    Regions regions = 0;
    for (int row = region(seen.Min.Y); row <= region(seen.Max.Y); ++row) {
        for (int column = region(seen.Min.X); column <= region(seen.Max.X); ++column) {
            regions |= Regions{1} << (row * RegionsAcross + column);
        }
    }
    return regions;
}

ShadowMap::Regions ShadowMap::Enclosing(Regions regions) {
    if (regions == 0) return 0;
    int left = RegionsAcross, right = -1, bottom = RegionsAcross, top = -1;
    for (int bit = 0; bit < RegionsAcross * RegionsAcross; ++bit) {
        if ((regions >> bit & 1) == 0) continue;
        left = std::min(left, bit % RegionsAcross);
        right = std::max(right, bit % RegionsAcross);
        bottom = std::min(bottom, bit / RegionsAcross);
        top = std::max(top, bit / RegionsAcross);
    }
    Regions enclosing = 0;
    for (int row = bottom; row <= top; ++row) {
        for (int column = left; column <= right; ++column) enclosing |= Regions{1} << (row * RegionsAcross + column);
    }
    return enclosing;
}

bool ShadowMap::Covers(const Bounds& box) const {
    // The map's box is the cube from -1 to 1 here; beyond its far side nothing lies that could be shaded.
    const Bounds seen = box.Transformed(_viewProjection);
    return seen.Max.X >= -1 && seen.Min.X <= 1 && seen.Max.Y >= -1 && seen.Min.Y <= 1 && seen.Max.Z >= -1 &&
           seen.Min.Z <= 1;
}

void ShadowMap::Scissor(int left, int bottom, int right, int top) const {
    left = std::max(left, 1);
    bottom = std::max(bottom, 1);
    right = std::min(right, Size() - 1);
    top = std::min(top, Size() - 1);
    glEnable(GL_SCISSOR_TEST);
    glScissor(left, bottom, std::max(right - left, 0), std::max(top - bottom, 0));
}

// The rim stays clear, so that all beyond the map is lit.
void ShadowMap::BeginStill(Regions regions) {
    regions = Enclosing(regions);
    if (regions == AllRegions) _holdsStill = true;
    const int first = std::countr_zero(regions);
    const int last = std::numeric_limits<Regions>::digits - 1 - std::countl_zero(regions);
    const auto edge = [&](int region) { return region * Size() / RegionsAcross; };
    const int left = edge(first % RegionsAcross);
    const int bottom = edge(first / RegionsAcross);
    const int right = edge(last % RegionsAcross + 1);
    const int top = edge(last / RegionsAcross + 1);
    _still.Framebuffer.Bind();
    glEnable(GL_SCISSOR_TEST);
    glScissor(left, bottom, right - left, top - bottom);
    glClear(GL_DEPTH_BUFFER_BIT);
    Scissor(left, bottom, right, top);
}

void ShadowMap::BeginDrawing() const {
    glDisable(GL_SCISSOR_TEST);
    _still.Framebuffer.CopyDepthInto(_map.Framebuffer);
    Scissor(0, 0, Size(), Size());
}

void ShadowMap::Publish() {
    if (!_published) _published.emplace(Size());
    glDisable(GL_SCISSOR_TEST);
    _map.Framebuffer.CopyDepthInto(_published->Framebuffer);
}

}  // namespace Engine
