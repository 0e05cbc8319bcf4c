#pragma once

#include <array>

#include "base/Math.h"

namespace Engine {

struct Viewpoint;

/// The space that a camera sees.
class Frustum {
public:
    explicit Frustum(const Viewpoint& viewpoint);

    /// Whether the box can be seen anywhere on its way along `sweep`. May say yes for a box just outside a corner.
    bool Touches(const Base::Bounds& box, Base::Vector3 sweep = {}) const;

private:
    struct Plane {
        Base::Vector3 Inward;
        float Offset;
    };

    std::array<Plane, 6> _planes;
};

}  // namespace Engine
