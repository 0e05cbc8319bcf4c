/*
 * Owns the setup of Bullet's world and decides what may meet in it and how finely time is cut.
 * Objects enter through `Add`, which fixes their layer bits and activation; the pair filter then
 * reads those bits for each candidate pair. `Step` splits a step by the top speed it is given.
 */
#include "engine/physics/dynamics/Simulation.h"

#include <algorithm>

#include "base/Math.h"

namespace Engine {
namespace {

constexpr float LongestHop = 0.1f;
constexpr int MostPieces = 8;

bool IsDynamic(const btBroadphaseProxy& proxy) {
    return !static_cast<const btCollisionObject*>(proxy.m_clientObject)->isStaticOrKinematicObject();
}

}  // namespace

// Both sides must agree: each one's layer bit has to be in the other's mask.
bool Simulation::PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    return (IsDynamic(*a) || IsDynamic(*b)) && (a->m_collisionFilterGroup & b->m_collisionFilterMask) &&
           (b->m_collisionFilterGroup & a->m_collisionFilterMask);
}

btDefaultCollisionConstructionInfo Simulation::PoolSizes() {
    btDefaultCollisionConstructionInfo sizes;
    sizes.m_defaultMaxPersistentManifoldPoolSize = 256;
    sizes.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return sizes;
}

Simulation::Simulation() {
    // Bodies bring their own gravity.
    _world.setGravity({0, 0, 0});
    // Bounds of inactive objects are no longer refreshed in a step, so whoever moves one must
    // update them.
    _world.setForceUpdateAllAabbs(false);
    _world.getPairCache()->setOverlapFilterCallback(&_filter);
    // Overlap is undone without leaving speed behind, so a shove never launches a body.
    _world.getSolverInfo().m_splitImpulsePenetrationThreshold = -0.005f;
    _world.getSolverInfo().m_erp2 = 0.8f;
}

void Simulation::Step(float seconds, float topSpeed) {
    // At 18 a second, a step of 0.02 covers 0.36 and takes 4 pieces. Beyond 0.8 a step the limit
    // of 8 lets the hops grow.
    const int pieces = std::clamp(Base::CeilToInt(topSpeed * seconds / LongestHop), 1, MostPieces);
    // With 0 substeps Bullet advances by exactly the time given, not by its own fixed step.
    for (int i = 0; i < pieces; ++i) _world.stepSimulation(seconds / static_cast<float>(pieces), 0);
}

void Simulation::Add(btCollisionObject& object, unsigned layerBit, unsigned meets) {
    const bool isDynamic = !object.isStaticOrKinematicObject();
    // Dynamic bodies never fall asleep, while still ones count as asleep and are skipped when
    // bounds are refreshed.
    object.forceActivationState(isDynamic ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    if (isDynamic) {
        _world.addRigidBody(btRigidBody::upcast(&object), static_cast<int>(layerBit), static_cast<int>(meets));
    } else {
        _world.addCollisionObject(&object, static_cast<int>(layerBit), static_cast<int>(meets));
    }
}

}  // namespace Engine
