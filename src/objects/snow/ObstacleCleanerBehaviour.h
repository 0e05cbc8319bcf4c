#pragma once

#include <vector>

#include "framework/injection/InjectContextBehaviour.h"
#include "model/objects/Obstacle.h"

namespace Borea {

class ObstacleBehaviour;

/// Footprints that a snow field clears: `Base` ones when its record asks for it, `Avalanche` ones after an avalanche.
class ObstacleCleanerBehaviour final : public InjectContextBehaviour {
public:
    void Describe(Fields& field) override;

    ObstacleType Type() const { return _type; }
    void Clean(ObstacleBehaviour& obstacle) const;

private:
    ObstacleType _type = ObstacleType::Base;
    std::vector<Ref<Collider>> _colliders;
};

}  // namespace Borea
