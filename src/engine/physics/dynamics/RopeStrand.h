#pragma once

#include <span>
#include <vector>

#include "base/Math.h"
#include "engine/scene/Object.h"

namespace Engine {

/// The shape of a rope: a chain of points that swings between two given ends.
class RopeStrand {
public:
    /// Lays the chain at rest along a line of at least two points.
    void LayAlong(std::span<const Vector3> curve, int segments);

    void Step(Vector3 start, Vector3 end, float length, Vector3 acceleration, float seconds);

    const std::vector<Vector3>& Points() const { return _points; }

    static float LengthOf(std::span<const Vector3> curve);

private:
    void Tighten(float segmentLength);

    std::vector<Vector3> _points;
    std::vector<Vector3> _previous;
};

}  // namespace Engine
