#pragma once

#include <span>
#include <vector>

#include "base/Math.h"

namespace Engine {

/// The shape of a rope: a chain of points that swings between two given ends.
class RopeStrand {
public:
    /// Lays the chain at rest along a line of at least two points.
    void LayAlong(std::span<const Base::Vector3> curve, int segments);

    void Step(Base::Vector3 start, Base::Vector3 end, float length, Base::Vector3 acceleration, float seconds);

    const std::vector<Base::Vector3>& Points() const { return _points; }

    static float LengthOf(std::span<const Base::Vector3> curve);

private:
    void Tighten(float segmentLength);

    std::vector<Base::Vector3> _points;
    std::vector<Base::Vector3> _previous;
};

}  // namespace Engine
