/*
 * Flattens a box or a capsule into a centre, a heading, half sizes, a margin and a height range.
 * The cover test and the bounds both work from that heading, so neither needs the solid again.
 */
#include "engine/navigation/mesh/Footprint.h"

#include <algorithm>

namespace Engine {
namespace {

Vector2 HeadingOf(Vector3 direction) {
    const Vector2 heading = direction.XZ().Normalized();
    // An upright capsule has no heading in x and z, so the x axis stands in.
    return heading == Vector2::Zero ? Vector2{1, 0} : heading;
}

/// The vector's parts along the heading and across it, without their signs.
Vector2 Spread(Vector2 vector, Vector2 heading) {
    return {std::abs(Dot(vector, heading)), std::abs(Dot(vector, {-heading.Y, heading.X}))};
}

}  // namespace

Footprint Footprint::Of(const CollisionShape& shape) {
    const Base::Bounds bounds = ShapeMath::BoundsOf(shape);
    Footprint footprint{.Center = bounds.Center().XZ(), .Bottom = bounds.Min.Y, .Top = bounds.Max.Y};
    if (const auto* capsule = std::get_if<PlacedCapsule>(&shape)) {
        footprint.Heading = HeadingOf(capsule->To - capsule->From);
        footprint.Extents = {Distance(capsule->From.XZ(), capsule->To.XZ()) / 2, 0};
        footprint.Margin = capsule->Radius;
        return footprint;
    }
    // A mesh has no footprint: std::get throws for it.
    const auto& box = std::get<PlacedBox>(shape);
    footprint.Heading = HeadingOf(box.Rotation * Vector3::Right);
    for (const Vector3 axis : {Vector3::Right, Vector3::Up, Vector3::Forward}) {
        // The shadows of the three half axes add up, so the rectangle also encloses a tilted box.
        footprint.Extents += Spread((box.Rotation * (axis * box.Extents)).XZ(), footprint.Heading);
    }
    return footprint;
}

bool Footprint::Covers(Vector2 point) const {
    // Negative parts lie inside and count as 0. With extents {2, 1} and margin 0.5, a point at 2.3
    // along and 1.3 across is 0.42 away and covered.
    const Vector2 beyond = Spread(point - Center, Heading) - Extents;
    return Vector2{std::max(0.f, beyond.X), std::max(0.f, beyond.Y)}.SqrMagnitude() <= Margin * Margin;
}

Bounds Footprint::Bounds() const {
    const Vector2 turn{std::abs(Heading.X), std::abs(Heading.Y)};
    const Vector2 reach{Dot(Extents, turn) + Margin, Dot(Extents, {turn.Y, turn.X}) + Margin};
    return {{Center.X - reach.X, Bottom, Center.Y - reach.Y}, {Center.X + reach.X, Top, Center.Y + reach.Y}};
}

}  // namespace Engine
