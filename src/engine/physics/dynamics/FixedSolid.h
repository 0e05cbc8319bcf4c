#pragma once

#include "engine/physics/dynamics/Simulation.h"
#include "engine/physics/dynamics/SolidShape.h"

namespace Engine {

/// A collider without a body, as dynamic bodies meet it.
class FixedSolid {
public:
    FixedSolid(Simulation& simulation, const CollisionShape& shape, unsigned layerBit);
    ~FixedSolid() { _simulation.Remove(_object); }

private:
    Simulation& _simulation;
    SolidShape _shape;
    btCollisionObject _object;
};

}  // namespace Engine
