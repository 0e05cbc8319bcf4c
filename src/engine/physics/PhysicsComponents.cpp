/*
 * Adds the concrete physics components to a registry in one call. Collider itself is left out
 * because it is abstract; a new component type has to join this list to be registered here.
 */
#include "engine/physics/PhysicsComponents.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PoseSmoother.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/Rope.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/templates/ComponentRegistry.h"

namespace Engine {

void RegisterPhysicsComponents(ComponentRegistry& registry) {
    registry
        .Add<BoxCollider, CapsuleCollider, FixedJoint, MeshCollider, PoseSmoother, RigidBody, Rope, SphereCollider>();
}

}  // namespace Engine
