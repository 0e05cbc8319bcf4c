/*
 * Gathers the shapes of the scenery in a box and has the `NavigationWorld` build a mesh from them.
 * Later changes to the colliders do not reach that mesh until `Build` is called again. Disabling
 * the surface gives the mesh up.
 */
#include "engine/navigation/NavMeshSurface.h"

#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/physics/Collider.h"
#include "engine/physics/world/ColliderProxy.h"
#include "engine/physics/world/PhysicsWorld.h"
#include "engine/scene/Fields.h"

namespace Engine {
namespace {

// Whatever may move is left out, as its shape would stay in the mesh where it stood during the
// build.
bool IsScenery(const ColliderProxy& proxy) {
    const SceneObject& object = proxy.Collider.Owner();
    return !proxy.IsTrigger && !proxy.Body && !object.GetComponentInParent<NavMeshObstacle>() &&
           !object.GetComponentInParent<NavMeshAgent>();
}

}  // namespace

void NavMeshSurface::Describe(Fields& fields) {
    fields("center", _center);
    fields("size", _size);
    fields("ignoredLayers", _ignoredLayers);
    fields("agentRadius", _settings.AgentRadius);
    fields("agentHeight", _settings.AgentHeight);
    fields("stepHeight", _settings.StepHeight);
    fields("slopeLimit", _settings.SlopeLimit);
    fields("cellSize", _settings.CellSize);
}

void NavMeshSurface::Build() {
    // The mesh is taken away in `OnDisable`, which a disabled surface already has behind it.
    if (!IsActiveAndEnabled()) throw InvalidOperationError("the disabled surface " + Owner().Path() + " cannot build");
    // Only the object's position counts; its rotation and scale do not turn or stretch the box.
    const Bounds volume = Bounds::Around(Owner().Position() + _center, _size);
    std::vector<CollisionShape> solids;
    for (const ColliderProxy* proxy : PhysicsWorld::Current().Near(volume, {~_ignoredLayers.Bits})) {
        if (IsScenery(*proxy)) solids.push_back(proxy->Shape);
    }
    NavigationWorld::Current().Build(*this, _settings, volume, solids);
}

void NavMeshSurface::OnDisable() {
    NavigationWorld::Current().Remove(*this);
}

}  // namespace Engine
