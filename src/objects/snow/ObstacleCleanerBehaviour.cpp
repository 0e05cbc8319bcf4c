/*
 * Presses its colliders into the field that calls it, with a duration of 0 so that each takes full
 * effect at once.
 */
#include "objects/snow/ObstacleCleanerBehaviour.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Fields.h"
#include "objects/snow/ObstacleBehaviour.h"

namespace Borea {

void ObstacleCleanerBehaviour::Describe(Fields& field) {
    field("type", _type);
    field("colliders", _colliders);
}

void ObstacleCleanerBehaviour::Clean(ObstacleBehaviour& obstacle) const {
    for (const Ref<Collider>& collider : _colliders) obstacle.SetVertices(collider, 0);
}

}  // namespace Borea
