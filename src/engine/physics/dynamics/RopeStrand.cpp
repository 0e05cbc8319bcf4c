/*
 * Swings a chain of points by Verlet integration: there is no stored velocity, only each point's
 * place now and one step before. `LayAlong` must fill both lists before `Step`, which moves the
 * points freely, pins the ends and then shortens stretched segments.
 */
#include "engine/physics/dynamics/RopeStrand.h"

namespace Engine {

namespace {

/// The share of its speed that a point loses in a second.
constexpr float Damping = 6;
constexpr int TighteningPasses = 12;

// On legs of length 1 and 3, a distance of 2 uses up the first and ends 1 along the second.
// Rounding past the end gives the last point.
Vector3 PointAlong(std::span<const Vector3> curve, float distance) {
    for (size_t i = 1; i < curve.size(); ++i) {
        const float length = Distance(curve[i - 1], curve[i]);
        if (distance <= length) return MoveTowards(curve[i - 1], curve[i], distance);
        distance -= length;
    }
    return curve.back();
}

}  // namespace

float RopeStrand::LengthOf(std::span<const Vector3> curve) {
    float length = 0;
    for (size_t i = 1; i < curve.size(); ++i) length += Distance(curve[i - 1], curve[i]);
    return length;
}

void RopeStrand::LayAlong(std::span<const Vector3> curve, int segments) {
    const float spacing = LengthOf(curve) / static_cast<float>(segments);
    _points.clear();
    for (int i = 0; i <= segments; ++i) _points.push_back(PointAlong(curve, spacing * static_cast<float>(i)));
    _previous = _points;
}

void RopeStrand::Step(Vector3 start, Vector3 end, float length, Vector3 acceleration, float seconds) {
    for (size_t i = 0; i < _points.size(); ++i) {
        // Stores the old place while reading the one before it. At 1/60 of a second, 0.9 of the
        // movement is kept.
        const Vector3 moved = _points[i] - std::exchange(_previous[i], _points[i]);
        _points[i] += moved * Clamp01(1 - Damping * seconds) + acceleration * (seconds * seconds);
    }
    _points.front() = start;
    _points.back() = end;
    for (int pass = 0; pass < TighteningPasses; ++pass) Tighten(length / static_cast<float>(_points.size() - 1));
}

// Slack segments are left alone. Inner points share a stretch by halves, but beside a pinned end
// the free point takes it all. Mending one segment upsets its neighbour, hence the repeated
// passes.
void RopeStrand::Tighten(float segmentLength) {
    const size_t last = _points.size() - 1;
    for (size_t i = 0; i < last; ++i) {
        const Vector3 segment = _points[i + 1] - _points[i];
        const float stretch = segment.Magnitude() - segmentLength;
        if (stretch <= 0) continue;
        const Vector3 pull = segment.Normalized() * (i == 0 || i + 1 == last ? stretch : stretch / 2);
        if (i > 0) _points[i] += pull;
        if (i + 1 < last) _points[i + 1] -= pull;
    }
}

}  // namespace Engine
