#pragma once

#include <vector>

#include "base/Enum.h"
#include "base/Math.h"

namespace Engine {

/// From best to worst. A partial path ends at the reachable point nearest to its target.
BOREA_ENUM(NavMeshPathStatus, PathComplete, PathPartial, PathInvalid);

/// A way over the navigation mesh. Its corners include its start and its end; an invalid one has none.
struct NavMeshPath {
    NavMeshPathStatus Status = NavMeshPathStatus::PathInvalid;
    std::vector<Base::Vector3> Corners;
};

}  // namespace Engine
