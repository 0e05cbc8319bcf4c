#pragma once

#include "engine/physics/dynamics/Simulation.h"
#include "engine/physics/dynamics/SolidShape.h"

namespace Engine {

/// A collider without a body, as dynamic bodies meet it.
class FixedSolid {
public:
    FixedSolid(Simulation& simulation, const CollisionShape& shape, unsigned layerBit);
    ~FixedSolid() { _simulation.Remove(_object); }

    /// Takes the pose of the shape, if it has the same form and the same layer. Otherwise it is left as it was.
    bool Follow(const CollisionShape& shape, unsigned layerBit);

private:
    Simulation& _simulation;
    SolidShape _shape;
    unsigned _layerBit;
    btCollisionObject _object;
};

}  // namespace Engine
