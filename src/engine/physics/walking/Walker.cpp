/*
 * Moves a walker in short strides over surfaces collected beforehand. `Reach` gives a region,
 * `Survey` fills the surface and capsule lists from it, and `Move` reads only those lists, so the
 * calls go in that order. In each stride `Move` cuts the walls at the current foot height, slides
 * in the plane, then looks for ground at the new place and sets the height.
 */
#include "engine/physics/walking/Walker.h"

#include <algorithm>

namespace Engine {
namespace {

/// A stride is at most this share of the radius, so that the centre never crosses a wall.
constexpr float StrideShare = 0.4f;
/// Makes a step or slope of exactly the limit count as within it.
constexpr float Allowance = 1e-3f;

/// The part of the segment between two heights.
std::optional<std::pair<Vector3, Vector3>> Between(Vector3 from, Vector3 to, float bottom, float top) {
    // Puts the lower end first, which the capsule's `CutWall` relies on.
    if (from.Y > to.Y) std::swap(from, to);
    if (to.Y < bottom || from.Y > top) return std::nullopt;
    // Runs only for a segment that passes a limit, so its ends differ in height. From 0 to 2 with
    // a band of 0.35 to 1.7, the shares are 0.175 and 0.85.
    const auto at = [&](float height) { return Lerp(from, to, InverseLerp(from.Y, to.Y, height)); };
    return std::pair{from.Y < bottom ? at(bottom) : from, to.Y > top ? at(top) : to};
}

/// The level line at which the triangle passes through a height.
std::optional<std::pair<Vector3, Vector3>> Contour(const Face& face, float height) {
    std::optional<Vector3> first;
    for (int i = 0; i < 3; ++i) {
        const Vector3 from = face.Corners[i];
        const Vector3 to = face.Corners[(i + 1) % 3];
        // A corner exactly at the height counts as above it, so a triangle crosses on two edges or
        // on none. An edge lying level at the height is left to `Between`.
        if ((from.Y < height) == (to.Y < height)) continue;
        const Vector3 crossing = Lerp(from, to, InverseLerp(from.Y, to.Y, height));
        if (first) return std::pair{*first, crossing};
        first = crossing;
    }
    return std::nullopt;
}

}  // namespace

Bounds Walker::Reach(const WalkerBuild& build, Vector3 feet, Vector2 motion) {
    const float length = motion.Magnitude();
    const float around = build.Radius + WallSlider::Recovery + length;
    const float above = build.Height + build.StepHeight + length;
    return {feet - Vector3{around, DeepestDrop, around}, feet + Vector3{around, above, around}};
}

void Walker::Survey(const WalkerBuild& build, const Bounds& region, std::span<const CollisionShape* const> solids) {
    _build = build;
    _floorNormalY = std::cos(build.SlopeLimit * DegreesToRadians) - Allowance;
    _gradient = std::tan(build.SlopeLimit * DegreesToRadians);
    _surfaces.clear();
    _capsules.clear();
    for (const CollisionShape* solid : solids) {
        // `ForEachFace` yields nothing for a capsule, so capsules act as walls but never as
        // ground.
        if (const auto* capsule = std::get_if<PlacedCapsule>(solid)) _capsules.push_back(*capsule);
        ShapeMath::ForEachFace(*solid, region,
                               [this](const Face& face) { _surfaces.push_back({face, face.Normal()}); });
    }
}

Vector3 Walker::Move(Vector3 feet, Vector2 motion, float maxFall) {
    // With radius 0.35 a stride is at most 0.14 long, so a motion of 0.5 takes 4. A motion of zero
    // still takes one, to be freed from walls and to fall.
    const int strides = std::max(1, CeilToInt(motion.Magnitude() / (_build.Radius * StrideShare)));
    const float share = 1.f / static_cast<float>(strides);
    _isFalling = false;
    for (int i = 0; i < strides; ++i) {
        // The band follows the feet, so the walls change as soon as a stride goes up or down.
        CutWalls(feet.Y);
        const Vector2 start = i == 0 ? _walls.Recover(feet.XZ()) : _walls.Tolerate(feet.XZ());
        const Vector2 end = _walls.Slide(start, motion * share);
        const auto groundAhead = GroundHeight({end.X, feet.Y, end.Y});
        const bool isAtWorldsEdge = !groundAhead && GroundHeight(feet);
        // The feet stay where the last stride left them. With no ground at either place the walker
        // goes on at its height instead.
        if (isAtWorldsEdge) break;
        feet = {end.X, feet.Y, end.Y};

        const float ground = groundAhead.value_or(feet.Y);
        // Going down as steeply as the steepest floor is walking, not falling: at 50 degrees, a
        // stride of 0.14 may sink 0.167 before any of `maxFall` is used.
        const float lowest = feet.Y - (Distance(start, end) * _gradient + maxFall * share);
        _isFalling = ground < lowest;
        feet.Y = std::max(ground, lowest);
    }
    return feet;
}

void Walker::CutWalls(float feetHeight) {
    const float bottom = feetHeight + _build.StepHeight + Allowance;
    // Keeps the band from turning upside down for a build lower than its step.
    const float top = std::max(bottom, feetHeight + _build.Height);
    _walls.Reset(_build.Radius, {.Glide = _build.Glide, .SlideGain = _build.SlideGain});
    for (const Surface& surface : _surfaces) {
        if (!IsFloor(surface)) CutWall(surface, bottom, top);
    }
    for (const PlacedCapsule& capsule : _capsules) CutWall(capsule, bottom, top);
}

void Walker::CutWall(const Surface& surface, float bottom, float top) {
    const Vector2 facing = surface.Normal.XZ().Normalized();
    // Level faces, such as a flat ceiling, have no direction to push in.
    if (facing == Vector2::Zero) return;

    const auto add = [&](const std::optional<std::pair<Vector3, Vector3>>& edge) {
        if (edge) _walls.Add({.From = edge->first.XZ(), .To = edge->second.XZ(), .Facing = facing});
    };
    const auto& corners = surface.Face.Corners;
    // Edges within the band and the contours at its two limits together outline the part of the
    // triangle that the body can meet.
    for (int i = 0; i < 3; ++i) add(Between(corners[i], corners[(i + 1) % 3], bottom, top));
    add(Contour(surface.Face, bottom));
    add(Contour(surface.Face, top));
}

void Walker::CutWall(const PlacedCapsule& capsule, float bottom, float top) {
    const auto axis = Between(capsule.From, capsule.To, bottom - capsule.Radius, top + capsule.Radius);
    if (!axis) return;
    const auto [low, high] = *axis;
    const float gap = std::max({0.f, bottom - high.Y, low.Y - top});
    // The half-width of the round end at the band's limit. A sphere of radius 0.5 whose centre is
    // 0.3 below the band cuts a circle of 0.4.
    const float thickness = std::sqrt(std::max(0.f, capsule.Radius * capsule.Radius - gap * gap));
    _walls.Add({.From = low.XZ(), .To = high.XZ(), .Thickness = thickness});
}

std::optional<float> Walker::GroundHeight(Vector3 feet) const {
    std::optional<float> ground;
    for (const Surface& surface : _surfaces) {
        // Slopes too steep for a floor take part as well. An empty result ranks below any height
        // in `max`.
        if (surface.Normal.Y > Allowance) ground = std::max(ground, SupportHeight(surface, feet));
    }
    return ground;
}

// The feet are the tip of a cone as steep as the slope limit. It rests on a slope with its tip, glides over the edge
// of a stair as over a ramp, and does not drop into the gap between two planks.
std::optional<float> Walker::SupportHeight(const Surface& surface, Vector3 feet) const {
    const float highest = feet.Y + _build.StepHeight + Allowance;
    // Starting at height 0 and going straight up makes the distance the height itself.
    const auto rise = surface.Face.Crossing(feet.WithY(0), Vector3::Up);
    // Steep ground holds the feet but never lifts them: at feet 1.0, a steep face at 1.2 gives
    // 1.0.
    if (rise && *rise <= highest) return IsFloor(surface) ? *rise : std::min(*rise, feet.Y);
    if (!IsFloor(surface)) return std::nullopt;

    std::optional<float> support;
    for (int i = 0; i < 3; ++i) {
        const Vector3 from = surface.Face.Corners[i];
        const Vector3 to = surface.Face.Corners[(i + 1) % 3];
        const Vector3 onEdge = LerpUnclamped(from, to, ClosestShare(from.XZ(), to.XZ(), feet.XZ()));
        const float distance = Distance(onEdge.XZ(), feet.XZ());
        // The cone's side is this much higher than its tip at the edge. An edge at height 1 and
        // 0.1 away carries the tip at about 0.88 for 50 degrees.
        const float dip = distance * _gradient;
        if (distance > _build.Radius || dip > _build.StepHeight || onEdge.Y > highest) continue;
        support = std::max(support, std::optional(onEdge.Y - dip));
    }
    return support;
}

}  // namespace Engine
