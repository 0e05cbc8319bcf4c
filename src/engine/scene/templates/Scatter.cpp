/*
 * Tests points against areas of ground and strews instances over them by rejection sampling.
 * `Place` draws points from the bounding box that `Extent` gives, and keeps those that `Contains`
 * accepts, that no avoided area covers and that keep their spacing. An area takes its shape from
 * the first that is set of size, polygon and path, and is otherwise a disc or ring. Its points are
 * relative to `At`, so the tests subtract that first.
 */
#include "engine/scene/templates/Scatter.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/Random.h"

namespace Engine {
namespace {

// Counts misses in a row, since the counter restarts with each instance placed.
constexpr int TriesForOnePlace = 2000;
constexpr int MostInstances = 20000;

// Counts the edges that lie to the right of the point at its height; an odd number means inside.
// In the square from (0, 0) to (4, 4), the point (1, 2) has only the edge at x = 4 to its right.
// The polygon must not be empty.
bool IsInside(Vector2 point, const std::vector<Vector2>& polygon) {
    bool inside = false;
    Vector2 from = polygon.back();
    for (const Vector2 to : polygon) {
        // With the same strict comparison at both ends, a corner at the point's own height is not
        // counted twice, and a level edge never reaches the division below, where it would divide
        // by zero.
        const bool straddles = (from.Y > point.Y) != (to.Y > point.Y);
        if (straddles && point.X < from.X + (to.X - from.X) * (point.Y - from.Y) / (to.Y - from.Y)) inside = !inside;
        from = to;
    }
    return inside;
}

float DistanceTo(Vector2 point, Vector2 from, Vector2 to) {
    const Vector2 along = to - from;
    // The dot product over the squared length is how far along the segment the nearest point lies:
    // for (3, 4) and the segment from (0, 0) to (10, 0) it is 30 / 100, which gives (3, 0) and a
    // distance of 4.
    return Distance(point, from + along * InverseLerp(0, along.SqrMagnitude(), Dot(point - from, along)));
}

float DistanceTo(Vector2 point, const std::vector<Vector2>& path) {
    // Starting from the first point makes a path of a single point work as a disc around it. The
    // path must not be empty.
    float nearest = Distance(point, path.front());
    for (std::size_t i = 1; i < path.size(); ++i) nearest = std::min(nearest, DistanceTo(point, path[i - 1], path[i]));
    return nearest;
}

}  // namespace

void ScatterArea::Describe(Fields& field) {
    field("at", At);
    field("size", Size);
    field("radius", Radius);
    field("innerRadius", InnerRadius);
    field("polygon", Polygon);
    field("path", Path);
}

bool ScatterArea::Contains(Vector2 point) const {
    point -= At;
    if (Size) return std::abs(point.X) <= Size->X / 2 && std::abs(point.Y) <= Size->Y / 2;
    if (!Polygon.empty()) return IsInside(point, Polygon);
    const float distance = Path.empty() ? point.Magnitude() : DistanceTo(point, Path);
    return distance >= InnerRadius && distance <= Radius;
}

float ScatterArea::DepthInside(Vector2 point) const {
    point -= At;
    if (Size) {
        const Vector2 beyond{std::abs(point.X) - Size->X / 2, std::abs(point.Y) - Size->Y / 2};
        // Both parts are negative inside, and the one nearer zero belongs to the nearest side.
        // Only past a corner does the diagonal count: for a box of 4 by 2, the point (1, 0) gives
        // 1 and (5, 5) gives -5.
        return beyond.X > 0 && beyond.Y > 0 ? -beyond.Magnitude() : -std::max(beyond.X, beyond.Y);
    }
    if (!Polygon.empty()) {
        // The path overload leaves the line open, so the closing edge from the last corner to the
        // first is measured separately.
        const float distance = std::min(DistanceTo(point, Polygon), DistanceTo(point, Polygon.back(), Polygon.front()));
        return IsInside(point, Polygon) ? distance : -distance;
    }
    const float distance = Path.empty() ? point.Magnitude() : DistanceTo(point, Path);
    // Without a hole the inner edge must not count, or the centre of a disc would have depth 0
    // instead of the full radius.
    return InnerRadius > 0 ? std::min(Radius - distance, distance - InnerRadius) : Radius - distance;
}

Rect ScatterArea::Extent() const {
    const std::vector<Vector2>& points = Polygon.empty() ? Path : Polygon;
    Vector2 low = points.empty() ? Vector2::Zero : points.front();
    Vector2 high = low;
    for (const Vector2 point : points) {
        low = {std::min(low.X, point.X), std::min(low.Y, point.Y)};
        high = {std::max(high.X, point.X), std::max(high.Y, point.Y)};
    }
    // A path from (0, 0) to (10, 0) with radius 2 reaches from (-2, -2) to (12, 2). The box may be
    // larger than the shape, because `Place` still tests each point.
    const Vector2 reach = Size ? *Size / 2 : Vector2::One * Radius;
    return Rect::Between(At + low - reach, At + high + reach);
}

void Scatter::Describe(Fields& field) {
    field.Required("seed", Seed);
    field.Required("count", Count);
    field.Required("of", Choices);
    field.Required("area", Area);
    field("avoid", Avoid);
    field("spacing", Spacing);
    field("yaw", Yaw);
    field("scale", Scale);
}

std::vector<Scatter::Placement> Scatter::Place() const {
    if (Choices.empty()) throw ContentError("\"of\" lists no node");
    if (Count > MostInstances) throw ContentError(fmt::format("\"count\" may be at most {}", MostInstances));

    Random random(Seed);
    // All draws come from one sequence, so adding, removing or reordering any of them moves the
    // instances that an existing seed gives.
    const auto draw = [&](float low, float high) { return Lerp(low, high, static_cast<float>(random.NextDouble())); };
    const Rect extent = Area.Extent();
    std::vector<Placement> placed;
    const auto isFree = [&](Vector2 point) {
        const auto covers = [&](const ScatterArea& area) { return area.Contains(point); };
        const auto crowds = [&](const Placement& other) { return Distance(other.Position.XZ(), point) < Spacing; };
        // The comparison with every earlier placement costs the most and so comes last.
        return covers(Area) && std::ranges::none_of(Avoid, covers) && std::ranges::none_of(placed, crowds);
    };

    for (int tries = 0; std::ssize(placed) < Count;) {
        const Vector2 point{draw(extent.X, extent.Max().X), draw(extent.Y, extent.Max().Y)};
        if (isFree(point)) {
            const int choice = random.Next(static_cast<int>(Choices.size()));
            // Braces evaluate their items from left to right, which fixes that yaw is drawn before
            // scale; function arguments would not promise that.
            placed.push_back({choice, {point.X, 0, point.Y}, draw(Yaw.X, Yaw.Y), draw(Scale.X, Scale.Y)});
            tries = 0;
        } else if (++tries == TriesForOnePlace) {
            throw ContentError(fmt::format("the area has room for only {} of {}", placed.size(), Count));
        }
    }
    return placed;
}

}  // namespace Engine
