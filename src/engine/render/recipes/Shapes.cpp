/*
 * Builds the solids that recipe verbs stand for. FindShape looks a verb up in a table, and the
 * builder found there reads its sizes, points and options from the arguments. Most builders
 * describe rings of points and hand them to Revolve or Loft, which join neighbouring rings into
 * bands and close the ends. The facing of the surface follows from the order of points in a ring
 * and the order of the rings, so both must be kept. Rings that shrink to a point or coincide need
 * no special case, as Solid welds equal points and drops faces with fewer than three corners.
 */
#include "engine/render/recipes/Shapes.h"

#include <algorithm>
#include <ranges>

#include "engine/render/recipes/Arguments.h"
#include "engine/render/recipes/Noise.h"
#include "engine/render/recipes/Statement.h"

namespace Engine {
namespace {

using namespace Base;
using Ring = Solid::Ring;

constexpr int MostSides = 64;

/// A point of a lathed outline, with the colour of the band that starts at it.
struct ProfilePoint {
    float Radius;
    float Height;
    Base::Color Color;
};

// Zero or negative sizes are refused here, so builders can divide by a component, as Box and
// Saddle do.
Vector3 NextExtent(Arguments& arguments) {
    const Vector3 size = arguments.NextValue("size").AsVector3();
    if (std::min({size.X, size.Y, size.Z}) <= 0) throw RecipeError("The size must be above zero");
    return size;
}

// Zero degrees points to +z and 90 degrees to +x. Rings that turn this way and are stacked upwards
// get faces that look outwards.
Vector3 OnCircle(float degrees, float radius, float height) {
    return {std::sin(degrees * DegreesToRadians) * radius, height, std::cos(degrees * DegreesToRadians) * radius};
}

// Both counts become floats before the division, which would otherwise round down to zero. `whole`
// must not be zero.
float Share(size_t part, size_t whole) {
    return static_cast<float>(part) / static_cast<float>(whole);
}

// Joins the rings in order; they must have equally many points, since point i of one is tied to
// point i of the next. The `ends` colour is read only if the solid is closed.
Solid Loft(const std::vector<Ring>& rings, Color color, Arguments& arguments) {
    Solid solid;
    for (size_t i = 1; i < rings.size(); ++i) solid.AddBand(rings[i - 1], rings[i], color);
    if (!arguments.Flag("hollow")) solid.AddEnds(rings.front(), rings.back(), arguments.Color("ends", color));
    return solid;
}

Solid Scaled(Solid solid, Vector3 scale) {
    solid.Transform(Matrix4::Compose({}, {}, scale));
    return solid;
}

/// Turns an outline about the vertical. A flat side, not an edge, faces +z.
Solid Revolve(const std::vector<ProfilePoint>& profile, int usualSides, Arguments& arguments) {
    // Each profile point becomes one ring. Profiles run from bottom to top, or the outer wall
    // would face inwards.
    const int sides = arguments.Count("sides", usualSides, 3, MostSides);
    const float arc = arguments.Number("arc", 360);
    const float star = arguments.Number("star", 1);
    const float droop = arguments.Number("droop", 0);
    const bool isWhole = arc >= 360;
    // A whole turn starts half a side off the z axis: with 8 sides the points lie at 22.5, 67.5
    // and so on up to 337.5 degrees, so the side between the last and the first faces +z. A
    // partial arc is centred on +z instead.
    const float start = isWhole ? 180.f / static_cast<float>(sides) : -arc / 2;

    std::vector<Ring> rings;
    for (const ProfilePoint& point : profile) {
        Ring& ring = rings.emplace_back();
        // A partial arc needs one more point than it has sides, as its last point does not meet
        // its first.
        for (int side = 0; side < sides + (isWhole ? 0 : 1); ++side) {
            // Odd points form the notches, drawn in or out by `star`. The even ones sink in
            // proportion to their radius: with a droop of 0.1, a point at radius 2 sinks by 0.2
            // and one on the axis stays put.
            const bool isNotch = side % 2 == 1;
            ring.push_back(OnCircle(start + arc * Share(side, sides), point.Radius * (isNotch ? star : 1),
                                    point.Height - (isNotch ? 0 : droop * point.Radius)));
        }
    }
    const bool isHollow = arguments.Flag("hollow");
    Solid solid;
    for (size_t i = 1; i < rings.size(); ++i) {
        // For a partial arc that is not hollow, closing the band adds a flat wall from the last
        // point straight to the first.
        solid.AddBand(rings[i - 1], rings[i], profile[i - 1].Color, isWhole || !isHollow);
    }
    if (isHollow) return solid;
    // The two ends may differ in their default colour, which is why AddEnds is not used. The lower
    // ring is reversed to face down.
    solid.AddFace(Ring(rings.front().rbegin(), rings.front().rend()), arguments.Color("ends", profile.front().Color));
    solid.AddFace(rings.back(), arguments.Color("ends", profile.back().Color));
    return solid;
}

/// A stretch of the unit circle from one latitude up to the pole.
std::vector<ProfilePoint> Meridian(float fromLatitude, int bands, Color color) {
    std::vector<ProfilePoint> profile;
    for (int band = 0; band <= bands; ++band) {
        // At the poles the radius is practically zero, so the whole ring welds into a single
        // point.
        const float latitude = Lerp(fromLatitude, 90, Share(band, bands)) * DegreesToRadians;
        profile.push_back({std::cos(latitude), std::sin(latitude), color});
    }
    return profile;
}

// Eight corners, in the same turning direction as OnCircle. Without a chamfer they coincide in
// pairs and weld to four, yet the ring still matches a chamfered one point for point in Loft.
Ring ChamferedRectangle(Vector2 half, float chamfer, float height) {
    const float x = half.X - chamfer;
    const float z = half.Y - chamfer;
    return {{x, height, half.Y},   {half.X, height, z},   {half.X, height, -z}, {x, height, -half.Y},
            {-x, height, -half.Y}, {-half.X, height, -z}, {-half.X, height, z}, {-x, height, half.Y}};
}

// Stands on height zero. The bevel is made by four rings: a smaller rectangle at the bottom and
// top, and the full chamfered outline one bevel away from each.
Solid Box(Arguments& arguments, Dice&) {
    const Vector3 size = NextExtent(arguments);
    const float thinnest = std::min({size.X, size.Y, size.Z});
    // Thin boxes get no bevel by default. A thinnest side of 0.2 gives 0.028, and one of 0.5 would
    // give 0.07 but is held at 0.05.
    const float usualBevel = thinnest < 0.15f ? 0 : std::min(thinnest * 0.14f, 0.05f);
    // Staying below half of the thinnest side keeps the inner rectangle above zero and the two
    // middle rings in order.
    const float bevel = Clamp(arguments.Number("bevel", usualBevel), 0, thinnest * 0.49f);
    const Vector2 half = size.XZ() / 2;
    const Vector2 inner = half - Vector2::One * bevel;
    std::vector rings{ChamferedRectangle(inner, 0, 0), ChamferedRectangle(half, bevel, bevel),
                      ChamferedRectangle(half, bevel, size.Y - bevel), ChamferedRectangle(inner, 0, size.Y)};
    const Vector2 taper = arguments.Option("taper").value_or(RecipeValue::Of(1)).AsVector2();
    for (Ring& ring : rings) {
        // The taper grows with height: with a taper of 0.5, a ring halfway up is scaled by 0.75.
        // Heights are left alone, so the shares stay right.
        const Vector2 scale = Lerp(Vector2::One, taper, ring.front().Y / size.Y);
        for (Vector3& point : ring) point = point * Vector3{scale.X, 1, scale.Y};
    }
    return Loft(rings, arguments.NextColor(), arguments);
}

Solid Cylinder(Arguments& arguments, Dice&) {
    const float radius = arguments.NextSize("radius");
    const float height = arguments.NextSize("height");
    const float top = arguments.Number("top", radius);
    // The limit keeps both end radii from going below zero and the two bevels from crossing. With
    // no bevel the outer pairs of rings coincide and their bands vanish.
    const float bevel = Clamp(arguments.Number("bevel", 0), 0, std::min({radius, top, height / 2}));
    const Color color = arguments.NextColor();
    return Revolve({{radius - bevel, 0, color},
                    {radius, bevel, color},
                    {top, height - bevel, color},
                    {top - bevel, height, color}},
                   8, arguments);
}

// The upper ring has radius zero, so it welds into the tip and the band becomes triangles.
Solid Cone(Arguments& arguments, Dice&) {
    const float radius = arguments.NextSize("radius");
    const float height = arguments.NextSize("height");
    const Color color = arguments.NextColor();
    return Revolve({{radius, 0, color}, {0, height, color}}, 8, arguments);
}

// The extent is used as radii from the centre, so the sphere is twice as wide as the numbers
// given.
Solid Sphere(Arguments& arguments, Dice&) {
    const Vector3 radii = NextExtent(arguments);
    // Revolve reads `sides` again, so the default and limits here must match those it uses. Eight
    // sides give 5 bands of 36 degrees each.
    const int bands = (arguments.Count("sides", 8, 3, MostSides) + 2) / 2;
    return Scaled(Revolve(Meridian(-90, bands, arguments.NextColor()), 8, arguments), radii);
}

// The upper half of a sphere, standing on its flat base at height zero. Eight sides give 3 bands
// of 30 degrees each.
Solid Dome(Arguments& arguments, Dice&) {
    const Vector3 radii = NextExtent(arguments);
    const int bands = (arguments.Count("sides", 8, 3, MostSides) + 5) / 4;
    return Scaled(Revolve(Meridian(0, bands, arguments.NextColor()), 8, arguments), radii);
}

Solid Lathe(Arguments& arguments, Dice&) {
    std::vector<ProfilePoint> profile;
    Color color = arguments.NextColor();
    while (arguments.HasNext()) {
        const RecipeValue value = arguments.Next("point");
        if (value.Kind != RecipeValue::Kinds::Color) {
            profile.push_back({value.AsVector2().X, value.AsVector2().Y, color});
            continue;
        }
        color = value.AsColor();
        // A colour also applies to the band that starts at the point before it. For the points A
        // and B, then red, then C, the band from A to B keeps the first colour and the one from B
        // to C is red.
        if (!profile.empty()) profile.back().Color = color;
    }
    if (profile.size() < 2) throw RecipeError("A lathe needs at least two points");
    return Revolve(profile, 8, arguments);
}

// Lies flat around the vertical axis, with its tube centred on height zero. Each ring is a
// cross-section of the tube, and an arc is centred on +z.
Solid Torus(Arguments& arguments, Dice&) {
    const float radius = arguments.NextSize("radius");
    const float thickness = arguments.NextSize("thickness");
    const int sides = arguments.Count("sides", 12, 3, MostSides);
    const int around = arguments.Count("around", 5, 3, MostSides);
    const float arc = arguments.Number("arc", 360);
    const Color color = arguments.NextColor();
    // One ring more than there are sides. After a full turn the last ring falls on the first and
    // welds to it, which closes the torus.
    std::vector<Ring> rings(sides + 1);
    for (int side = 0; side <= sides; ++side) {
        for (int step = 0; step < around; ++step) {
            // In this offset X points away from the axis and Z is used as the height. The half
            // step puts a flat strip on top instead of an edge.
            const Vector3 offset = OnCircle(360 * (Share(step, around) + 0.5f / around), thickness, 0);
            rings[side].push_back(OnCircle(arc * (Share(side, sides) - 0.5f), radius + offset.X, offset.Z));
        }
    }
    Solid solid;
    for (int side = 0; side < sides; ++side) solid.AddBand(rings[side], rings[side + 1], color);
    if (arc < 360) solid.AddEnds(rings.front(), rings.back(), color);
    return solid;
}

// Stacks four uneven rings. The dice are rolled in a fixed order for each point, so adding or
// moving a roll changes the rocks that a given seed produces.
Solid Rock(Arguments& arguments, Dice& dice) {
    const Vector3 size = NextExtent(arguments);
    const int sides = arguments.Count("sides", 6, 4, MostSides);
    const Color color = arguments.NextColor();
    // Radius and height of each level as shares of the size; a radius of 0.5 would reach the full
    // width.
    constexpr std::array<Vector2, 4> Profile{{{0.44f, 0}, {0.52f, 0.36f}, {0.42f, 0.76f}, {0.22f, 0.98f}}};
    std::vector<Ring> rings(Profile.size());
    for (size_t level = 0; level < Profile.size(); ++level) {
        for (int side = 0; side < sides; ++side) {
            // Each level is turned half a side further than the one below, so its points sit above
            // the gaps between the lower ones.
            const float turn = (side + 0.5f * level + dice.Around(0.2f)) * 360 / sides;
            const float radius = Profile[level].X * dice.Between(0.85f, 1.12f);
            // The lowest level keeps its height of exactly zero, so that the rock lies flat.
            const float height = Profile[level].Y + (level == 0 ? 0 : dice.Around(0.07f));
            rings[level].push_back(OnCircle(turn, radius, height) * size);
        }
    }
    Solid solid;
    for (size_t level = 1; level < rings.size(); ++level) {
        const Ring& lower = rings[level - 1];
        const Ring& upper = rings[level];
        for (int side = 0; side < sides; ++side) {
            const int next = (side + 1) % sides;
            // The scattered corners rarely lie in one plane, so each patch is split into two
            // triangles rather than added as a band.
            solid.AddFace(std::array{lower[side], lower[next], upper[side]}, color);
            solid.AddFace(std::array{lower[next], upper[next], upper[side]}, color);
        }
    }
    solid.AddEnds(rings.front(), rings.back(), color);
    return solid;
}

/// A soft slab with a wavy outline: lying snow, a sack, a mattress.
Solid Pillow(Arguments& arguments, Dice& dice) {
    const Vector3 size = NextExtent(arguments);
    const float wave = arguments.Number("wave", std::min(size.X, size.Z) * 0.04f);
    // At most 0.3 of either width, so that the core below, which gives up 1.1 times this on each
    // side, stays above zero.
    const float rounding = std::min({size.Y * 1.2f, size.X * 0.3f, size.Z * 0.3f});
    const Vector2 half = size.XZ() / 2;
    const std::array<Vector2, 4> corners{{{1, 1}, {1, -1}, {-1, -1}, {-1, 1}}};
    // How far each level is drawn in, as a share of the rounding, and its share of the height. The
    // second level is the widest and the last forms the flat top.
    constexpr std::array<Vector2, 4> InsetAndHeight{{{0.2f, 0}, {0, 0.35f}, {0.25f, 0.8f}, {1, 1}}};

    std::vector<Ring> rings(InsetAndHeight.size());
    const auto addColumn = [&](Vector2 core, Vector2 outward) {
        // Rolled once for a column, so that its levels move together.
        const float bulge = dice.Around(wave);
        const float swell = dice.Between(0.88f, 1.12f);
        for (size_t level = 0; level < rings.size(); ++level) {
            const auto [inset, height] = InsetAndHeight[level];
            // At the widest level this adds 1.1 times the rounding, exactly what the core gave up,
            // plus the bulge. At the top only a tenth of the rounding is left and no bulge, so the
            // top stays even.
            const Vector2 point = core + outward * (rounding * (1.1f - inset) + bulge * (1 - inset));
            rings[level].push_back({point.X, size.Y * height * (inset < 1 ? swell : 1), point.Y});
        }
    };
    const Vector2 core = half - Vector2::One * (rounding * 1.1f);
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vector2 from = corners[i] * core;
        const Vector2 to = corners[(i + 1) % 4] * core;
        // A column about every half metre: a side of 2 gets 4 steps and therefore 5 columns.
        const int steps = std::clamp(CeilToInt(Distance(from, to) / 0.5f), 1, 12);
        addColumn(from, corners[i].Normalized());
        for (int step = 0; step <= steps; ++step) {
            // Stopping short of both ends keeps these columns apart from those at the corners. The
            // mean of two neighbouring corners is the unit vector pointing straight out from their
            // side.
            addColumn(Lerp(from, to, Lerp(0.04f, 0.96f, Share(step, steps))), (corners[i] + corners[(i + 1) % 4]) / 2);
        }
    }
    return Loft(rings, arguments.NextColor(), arguments);
}

/// A cut through a saddle at `z`. Its sides reach `right` and `left` from the ridge, falling by `slope`.
Ring SaddleSection(float z, float right, float left, float slope, float thickness) {
    // Reach and height of the rim, from the underside around the edge to the upper side. The left
    // half runs through it backwards, so that the section goes round once and ends under the
    // ridge.
    constexpr std::array<Vector2, 5> ReachAndHeight{{{0.96f, 0}, {1, 0.5f}, {0.88f, 1}, {0.55f, 1.1f}, {0.2f, 1.05f}}};
    const auto point = [&](float x, float height) { return Vector3{x, thickness * height - std::abs(x) * slope, z}; };
    Ring section;
    for (const auto [reach, height] : ReachAndHeight) section.push_back(point(right * reach, height));
    section.push_back(point(0, 0.8f));
    for (const auto [reach, height] : ReachAndHeight | std::views::reverse) {
        section.push_back(point(-left * reach, height));
    }
    section.push_back(point(0, 0));
    return section;
}

// Lays cross-sections along z, with the ridge in the middle.
Solid Saddle(Arguments& arguments, Dice& dice) {
    const Vector3 size = NextExtent(arguments);
    const float thickness = arguments.Number("thickness", 0.3f);
    const float wave = arguments.Number("wave", size.X * 0.08f);
    // The limit of a quarter of the length leaves at least half of it between the first and last
    // full section.
    const float rounding = std::min(thickness / 2, size.Z / 4);
    const int steps = std::clamp(CeilToInt(size.Z / 0.27f), 1, 18);

    const float phase = dice.Around(10);
    // The mean of two sines stays between -1 and 1, so an edge strays from half the width by no
    // more than `wave`.
    const auto reachAt = [&](float z) { return size.X / 2 + wave * (std::sin(z * 4.3f) + std::sin(z * 1.9f)) / 2; };

    std::vector<Ring> sections;
    const auto addSection = [&](float z, float fullness) {
        // Falls by the full height over half the width: a size of 4 by 1 gives 0.5, which is 1
        // lower at a reach of 2.
        const float slope = size.Y * 2 / size.X;
        // The left edge runs through the wave backwards and shifted, so that the two edges do not
        // mirror each other.
        sections.push_back(SaddleSection(z, reachAt(phase + z), reachAt(phase - z + 5), slope, thickness * fullness));
    };
    // The outermost sections are thinner, which rounds off both ends.
    addSection(-size.Z / 2, 0.55f);
    for (int step = 0; step <= steps; ++step) {
        addSection((Share(step, steps) - 0.5f) * (size.Z - rounding * 2), dice.Between(0.96f, 1.04f));
    }
    addSection(size.Z / 2, 0.55f);
    return Loft(sections, arguments.NextColor(), arguments);
}

/// The outline at a height, moved inwards by `inset`.
Ring Inset(const std::vector<Vector2>& outline, float inset, float height) {
    // Points to the right of the direction of travel, which is inside only for the clockwise
    // outlines that Raise prepares.
    const auto inward = [](Vector2 from, Vector2 to) { return Vector2{to.Y - from.Y, from.X - to.X}.Normalized(); };
    Ring ring;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vector2 before = inward(outline[(i + outline.size() - 1) % outline.size()], outline[i]);
        const Vector2 after = inward(outline[i], outline[(i + 1) % outline.size()]);
        // Moves the corner so that both of its sides shift by `inset`. At a right angle the
        // divisor is 1 and the normals simply add up; on a straight line it is 2 for two equal
        // normals. The lower limit of 0.3 stops sharp corners from shooting far away.
        const Vector2 point = outline[i] + (before + after) * (inset / std::max(1 + Dot(before, after), 0.3f));
        ring.push_back({point.X, height, point.Y});
    }
    return ring;
}

// The second coordinate of the outline becomes z. Points may be given in either direction.
Solid Raise(std::vector<Vector2> outline, float height, Arguments& arguments) {
    if (outline.size() < 3) throw RecipeError("An outline needs at least three points");
    float area = 0;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vector2 next = outline[(i + 1) % outline.size()];
        area += outline[i].X * next.Y - next.X * outline[i].Y;
    }
    // A positive sum means anticlockwise. Left like that, Inset would push outwards and the faces
    // would look inwards.
    if (area > 0) std::ranges::reverse(outline);
    const float bevel = Clamp(arguments.Number("bevel", 0), 0, height / 2);
    return Loft({Inset(outline, bevel, 0), Inset(outline, 0, bevel), Inset(outline, 0, height - bevel),
                 Inset(outline, bevel, height)},
                arguments.NextColor(), arguments);
}

/// Stands a raised outline up, so that it faces along z and is centred in that direction.
Solid Upright(Solid solid, float depth) {
    // The turn sends the outline's second coordinate up and the raised height towards -z, so half
    // the depth is added to centre it.
    solid.Transform(Matrix4::Compose({0, 0, depth / 2}, Quaternion::Euler({-90, 0, 0}), Vector3::One));
    return solid;
}

/// Reads the operands that are left, apart from the colour, as points.
template <class Point>
std::vector<Point> RemainingPoints(Arguments& arguments, Point (RecipeValue::*read)() const) {
    std::vector<Point> points;
    while (arguments.HasNextValue()) points.push_back((arguments.NextValue("point").*read)());
    return points;
}

Solid Slab(Arguments& arguments, Dice&) {
    const float height = arguments.NextSize("height");
    return Raise(RemainingPoints(arguments, &RecipeValue::AsVector2), height, arguments);
}

Solid Extrude(Arguments& arguments, Dice&) {
    const float depth = arguments.NextSize("depth");
    return Upright(Raise(RemainingPoints(arguments, &RecipeValue::AsVector2), depth, arguments), depth);
}

Solid Wedge(Arguments& arguments, Dice&) {
    const Vector3 size = NextExtent(arguments);
    // A peak of 0 puts the ridge in the middle, and -1 or 1 above the left or right edge. For a
    // width of 4, a peak of 0.5 puts it at x = 1.
    const float peak = arguments.Number("peak", 0) * size.X / 2;
    return Upright(Raise({{-size.X / 2, 0}, {peak, size.Y}, {size.X / 2, 0}}, size.Z, arguments), size.Z);
}

/// Carries a cross-section along the remaining points, shrinking it to `tip` of its size.
Solid Sweep(const std::vector<Vector2>& section, float tip, Arguments& arguments) {
    const std::vector<Vector3> path = RemainingPoints(arguments, &RecipeValue::AsVector3);
    if (path.size() < 2) throw RecipeError("At least two points are needed");
    Vector3 heading = (path[1] - path[0]).Normalized();
    const bool isVertical = std::abs(heading.Y) > 0.999f;
    // A vertical path cannot use up as its reference direction, so forward takes its place.
    Quaternion facing = Quaternion::LookRotation(heading, isVertical ? Vector3::Forward : Vector3::Up);
    std::vector<Ring> rings(path.size());
    for (size_t i = 0; i < path.size(); ++i) {
        const Vector3 arriving = i > 0 ? (path[i] - path[i - 1]).Normalized() : Vector3{};
        const Vector3 leaving = i + 1 < path.size() ? (path[i + 1] - path[i]).Normalized() : Vector3{};
        // At a bend the section faces halfway between the two directions; at either end only one
        // of them counts.
        const Vector3 turned = (arriving + leaving).Normalized();
        if (turned == Vector3::Zero) throw RecipeError("The path stands still or doubles back");
        // Turning on from the previous facing, rather than looking it up afresh, keeps the section
        // from twisting along the path.
        facing = Quaternion::FromToRotation(heading, turned) * facing;
        heading = turned;
        // For three points and a tip of 0.5 the scales are 1, 0.75 and 0.5. A tip of 0 ends in a
        // point.
        const float scale = LerpUnclamped(1.f, tip, Share(i, path.size() - 1));
        for (const Vector2 point : section) rings[i].push_back(path[i] + facing * Vector3{point.X, point.Y, 0} * scale);
    }
    return Loft(rings, arguments.NextColor(), arguments);
}

Solid Rod(Arguments& arguments, Dice&) {
    const float radius = arguments.NextSize("radius");
    const int sides = arguments.Count("sides", 6, 3, MostSides);
    std::vector<Vector2> section;
    // The negative angle runs the section anticlockwise in x and y, as in Beam, which Loft needs
    // for a section carried forwards.
    for (int side = 0; side < sides; ++side) section.push_back(OnCircle(-360 * Share(side, sides), radius, 0).XZ());
    // `tip` is given as a radius, while Sweep expects a share: 0.05 on a radius of 0.1 becomes
    // 0.5.
    return Sweep(section, arguments.Number("tip", radius) / radius, arguments);
}

Solid Beam(Arguments& arguments, Dice&) {
    const auto [x, y] = arguments.NextValue("cross-section").AsVector2() / 2;
    if (x <= 0 || y <= 0) throw RecipeError("The cross-section must be above zero");
    return Sweep({{x, y}, {-x, y}, {-x, -y}, {x, -y}}, arguments.Number("taper", 1), arguments);
}

// The third value marks the shapes that are shaded smoothly by default.
constexpr std::array<Shape, 15> Shapes{{{"box", Box},
                                        {"cyl", Cylinder},
                                        {"cone", Cone},
                                        {"sphere", Sphere},
                                        {"dome", Dome},
                                        {"lathe", Lathe},
                                        {"torus", Torus},
                                        {"rock", Rock},
                                        {"pillow", Pillow, true},
                                        {"saddle", Saddle, true},
                                        {"slab", Slab},
                                        {"extrude", Extrude},
                                        {"wedge", Wedge},
                                        {"rod", Rod},
                                        {"beam", Beam}}};

}  // namespace

// Returns a pointer into the constant table, which the caller must not free, or null for an
// unknown verb.
const Shape* FindShape(std::string_view verb) {
    const auto* found = std::ranges::find(Shapes, verb, &Shape::Verb);
    return found == Shapes.end() ? nullptr : found;
}

}  // namespace Engine
