#include "engine/render/passes/ShadowMap.h"

#include <GLES3/gl3.h>

#include <algorithm>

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

/// Sizes go in steps and the centre moves by whole texels, so that shadows do not shimmer as the camera moves.
Bounds Steadied(const Bounds& bounds, float texels) {
    constexpr float Step = 1.1f;
    Vector3 center = bounds.Center();
    Vector3 size = bounds.Size();
    for (int axis = 0; axis < 2; ++axis) {
        size[axis] = std::pow(Step, std::ceil(std::log(size[axis] * 1.02f + 0.01f) / std::log(Step)));
        const float texel = size[axis] / texels;
        center[axis] = std::round(center[axis] / texel) * texel;
    }
    return Bounds::Around(center, size);
}

}  // namespace

ShadowMap::ShadowMap(int size) : _depth(size, size, Gl::Texture::Format::Depth), _framebuffer(_depth) {}

void ShadowMap::Fit(const Viewpoint& viewpoint, Vector3 sunDirection, const std::optional<Bounds>& subject) {
    // With the map's upward side along the camera's heading, the long strip of a portrait view fills it well.
    const Vector3 heading = viewpoint.Rotation * Vector3{0, 1, 1};
    const Matrix4 toSun =
        Matrix4::Compose({}, Quaternion::LookRotation(sunDirection, heading.WithY(0)).Inverse(), Vector3::One);
    const auto texels = static_cast<float>(Size());
    Bounds box = Steadied(subject ? subject->Transformed(toSun) : VisibleGround(viewpoint, toSun), texels);
    box.Min.Z -= subject ? 1 : CasterReach;
    box.Max.Z += 1;
    _viewProjection = Matrix4::Compose(box.Center(), {}, box.Extents()).AffineInverse() * toSun;
    _texelSize = std::max(box.Size().X, box.Size().Y) / texels;
}

bool ShadowMap::Covers(const Bounds& box) const {
    // The map's box is the cube from -1 to 1 here; beyond its far side nothing lies that could be shaded.
    const Bounds seen = box.Transformed(_viewProjection);
    return seen.Max.X >= -1 && seen.Min.X <= 1 && seen.Max.Y >= -1 && seen.Min.Y <= 1 && seen.Max.Z >= -1 &&
           seen.Min.Z <= 1;
}

void ShadowMap::BeginDrawing() const {
    _framebuffer.Bind();
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    glScissor(1, 1, Size() - 2, Size() - 2);
}

}  // namespace Engine
