/*
 * Draws a line as quads between rungs, which are points with a sideways step of half the width.
 * Submit walks the points once, carrying the last rung and the distance travelled from one segment
 * to the next, so that neighbouring quads share their edge and dashes run on around corners.
 * Changes to points, width or space invalidate the bounds, which depend on them.
 */
#include "engine/render/LineRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Fields.h"

namespace Engine {

void LineRenderer::Describe(Fields& field) {
    field("points", _points);
    field("color", _color);
    field("width", _width);
    field("dash", _dash);
    field("worldSpace", _isWorldSpace);
    field("loop", _isLoop);
    field("flat", _isFlat);
}

void LineRenderer::SetPoints(std::vector<Vector3> points) {
    _points = std::move(points);
    InvalidateBounds();
}

void LineRenderer::SetWorldSpace(bool isWorldSpace) {
    _isWorldSpace = isWorldSpace;
    InvalidateBounds();
}

void LineRenderer::SetWidth(float width) {
    _width = width;
    InvalidateBounds();
}

Bounds LineRenderer::WorldBounds() const {
    // Without points the bounds shrink to the object's position, widened by the line's width.
    const Vector3 first = _points.empty() ? Owner().Position() : WorldPoint(0);
    Bounds bounds{first, first};
    for (size_t i = 1; i < _points.size(); ++i) bounds.Encapsulate(WorldPoint(i));
    return Bounds::Around(bounds.Center(), bounds.Size() + Vector3::One * _width);
}

void LineRenderer::Submit(DrawList& list) const {
    if (_points.size() < 2) return;
    const Vector3 eye = list.View().Position;
    Rung from = RungAt(0, eye);
    float travelled = 0;
    // A loop takes one more step, whose index wraps round to point 0.
    for (size_t i = 1; i < _points.size() + (_isLoop ? 1 : 0); ++i) {
        const Rung to = RungAt(i % _points.size(), eye);
        const float length = Distance(from.Center, to.Center);
        if (_dash <= 0) AddStretch(list, from, to, 0, 1);
        const int dashes = _dash > 0 && length > 0 ? CeilToInt(length / (2 * _dash)) + 1 : 0;
        for (int dash = 0; dash < dashes; ++dash) {
            // The pattern starts before the segment by what the last one left over. With dashes of
            // 1 and 3 travelled, a segment of length 3 gets starts at -1, 1 and 3; clamping
            // empties the first and last, and 1 to 2 is drawn.
            const float start = static_cast<float>(dash) * 2 * _dash - std::fmod(travelled, 2 * _dash);
            AddStretch(list, from, to, Clamp01(start / length), Clamp01((start + _dash) / length));
        }
        travelled += length;
        from = to;
    }
}

Vector3 LineRenderer::WorldPoint(size_t index) const {
    return _isWorldSpace ? _points[index] : Owner().TransformPoint(_points[index]);
}

LineRenderer::Rung LineRenderer::RungAt(size_t index, Vector3 eye) const {
    const size_t last = _points.size() - 1;
    const Vector3 center = WorldPoint(index);
    // At an open end the point stands in for its missing neighbour, which leaves the heading to
    // the other side.
    const Vector3 before = WorldPoint(index > 0 ? index - 1 : (_isLoop ? last : 0));
    const Vector3 after = WorldPoint(index < last ? index + 1 : (_isLoop ? 0 : last));
    // Adding unit directions gives both segments equal say, so the rung cuts the corner evenly
    // whatever their lengths.
    const Vector3 heading = (center - before).Normalized() + (after - center).Normalized();
    return {center, Cross(_isFlat ? Vector3::Up : eye - center, heading).Normalized() * (_width / 2)};
}

void LineRenderer::AddStretch(DrawList& list, const Rung& from, const Rung& to, float start, float end) const {
    if (start >= end) return;
    const auto edge = [&](float share, float side) {
        return Lerp(from.Center + from.Side * side, to.Center + to.Side * side, share);
    };
    list.Add(Quad{
        .Corners = {edge(start, -1), edge(end, -1), edge(end, 1), edge(start, 1)}, .Color = _color, .IsMark = _isFlat});
}

}  // namespace Engine
