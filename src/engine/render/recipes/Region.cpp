/*
 * Works out how strongly one recipe line affects a place on the terrain. The constructor reads the
 * operands once and reduces them to a list of connected segments, closed for polygons and smoothed
 * for strokes and discs. WeightAt then turns the distance to those segments into a weight, using a
 * bounding rectangle to skip the noise and the distance for places out of reach.
 */
#include "engine/render/recipes/Region.h"

#include <algorithm>

#include "engine/render/recipes/Arguments.h"
#include "engine/render/recipes/Noise.h"
#include "engine/render/recipes/Statement.h"

namespace Engine {
namespace {

using namespace Base;

/// Cuts the corners of a line, keeping its ends.
std::vector<Vector2> Rounded(const std::vector<Vector2>& line) {
    std::vector rounded{line.front()};
    for (size_t i = 1; i + 1 < line.size(); ++i) {
        rounded.push_back(Lerp(line[i], line[i - 1], 0.25f));
        rounded.push_back(Lerp(line[i], line[i + 1], 0.25f));
    }
    // A lone point comes out twice, which gives DistanceTo the one segment it needs to form a
    // disc.
    rounded.push_back(line.back());
    return rounded;
}

float SqrDistanceToSegment(Vector2 place, Vector2 from, Vector2 to) {
    const float length = (to - from).SqrMagnitude();
    // `length` is the squared length, and the check keeps a segment of two equal points from
    // dividing zero by zero.
    return (place - Lerp(from, to, length > 0 ? Dot(place - from, to - from) / length : 0)).SqrMagnitude();
}

Rect Surrounding(const std::vector<Vector2>& points, float margin) {
    const auto [left, right] = std::ranges::minmax(points, {}, &Vector2::X);
    const auto [near, far] = std::ranges::minmax(points, {}, &Vector2::Y);
    return Rect::Between({left.X - margin, near.Y - margin}, {right.X + margin, far.Y + margin});
}

}  // namespace

Region::Region(Arguments& arguments, float usualEdge, uint32_t seed)
    : _radius(arguments.Number("r", 0)),
      _edge(std::max(arguments.Number("edge", usualEdge), 0.01f)),
      _roughness(std::abs(arguments.Number("rough", 0.3f))),
      _isInverted(arguments.Flag("outside")),
      _seed(seed) {
    while (arguments.HasNextValue()) _points.push_back(arguments.NextValue("point").AsVector2());
    if (const auto size = arguments.Option("rect")) {
        if (_points.size() != 1) throw RecipeError("A rectangle needs one point, its centre");
        const Vector2 center = _points.front();
        const Vector2 half = size->AsVector2() / 2;
        _points = {center - half, center + half * Vector2{-1, 1}, center + half, center + half * Vector2{1, -1}};
        _isPolygon = true;
    } else if (_radius <= 0 && !_points.empty()) {
        // Points without a radius form a polygon, while the same points with a radius form a
        // stroke.
        if (_points.size() < 3) throw RecipeError("Give a radius r, a rect or at least three points");
        _isPolygon = true;
    }
    if (_points.empty()) return;
    if (_isPolygon) {
        // Repeating the first point closes the outline, because DistanceTo and Encloses only join
        // neighbours in the list.
        _points.push_back(_points.front());
    } else {
        _points = Rounded(Rounded(_points));
    }
    _reach = Surrounding(_points, _radius + _edge + _roughness);
}

float Region::WeightAt(Vector2 place) const {
    if (_points.empty()) return 1;
    if (!_reach.Contains(place)) return _isInverted ? 1 : 0;
    const float wobble = SmoothNoise(place.X / 3.1f, place.Y / 3.1f, _seed) * 0.7f +
                         SmoothNoise(place.X / 1.1f, place.Y / 1.1f, _seed + 1) * 0.3f;
    const float weight = Ramp(_edge, 0, DistanceTo(place) + wobble * _roughness);
    return _isInverted ? 1 - weight : weight;
}

float Region::DistanceTo(Vector2 place) const {
    float nearest = std::numeric_limits<float>::max();
    for (size_t i = 1; i < _points.size(); ++i) {
        nearest = std::min(nearest, SqrDistanceToSegment(place, _points[i - 1], _points[i]));
    }
    // The radius also widens a rectangle. For a stroke with radius 3, a place 2 away from the line
    // gives -1, which is inside.
    return std::sqrt(nearest) * (_isPolygon && Encloses(place) ? -1.f : 1.f) - _radius;
}

bool Region::Encloses(Vector2 place) const {
    bool isInside = false;
    for (size_t i = 1; i < _points.size(); ++i) {
        const Vector2 a = _points[i - 1];
        const Vector2 b = _points[i];
        // Edges level with the place are skipped too, so the interpolation below never divides by
        // a zero height.
        if ((a.Y > place.Y) == (b.Y > place.Y)) continue;
        isInside ^= place.X < Lerp(a.X, b.X, InverseLerp(a.Y, b.Y, place.Y));
    }
    return isInside;
}

}  // namespace Engine
