#pragma once

#include "engine/navigation/NavMeshPath.h"
#include "framework/Framework.h"

namespace Borea {

/// Measures the ways that the character would walk, for the hurdles that are looked for by their distance.
class ICharacterWays {
public:
    virtual ~ICharacterWays() = default;

    /// The length of the path to the target; without one, false and the straight distance.
    virtual bool TryGetDistance(Vector3 target, NavMeshPathStatus status, float& distance) const = 0;
};

}  // namespace Borea
