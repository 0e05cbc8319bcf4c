#include "engine/physics/dynamics/FixedSolid.h"

namespace Engine {

FixedSolid::FixedSolid(Simulation& simulation, const CollisionShape& shape, unsigned layerBit)
    : _simulation(simulation), _shape(SolidShape::Of(shape)), _layerBit(layerBit) {
    _object.setCollisionShape(_shape.Shape.get());
    _object.setWorldTransform(_shape.Pose);
    // Frictions are multiplied, so this leaves the choice to the body.
    _object.setFriction(1);
    _simulation.Add(_object, layerBit, ~0u);
}

bool FixedSolid::Follow(const CollisionShape& shape, unsigned layerBit) {
    if (layerBit != _layerBit || !_shape.Follow(shape)) return false;
    _object.setWorldTransform(_shape.Pose);
    // Bullet brings the bounds of what stands still up to date only when told.
    _simulation.World().updateSingleAabb(&_object);
    return true;
}

}  // namespace Engine
