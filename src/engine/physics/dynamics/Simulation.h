#pragma once

// Private to the physics sources.
#include <btBulletDynamicsCommon.h>

namespace Engine {

/// Bullet's world, in which dynamic bodies meet solids.
class Simulation {
public:
    Simulation();

    btDiscreteDynamicsWorld& World() { return _world; }

    /// Steps in pieces short enough that a body of the given speed cannot pass through a surface.
    void Step(float seconds, float topSpeed);

    /// Lets an object meet those whose layer bit is in `meets` and that meet its own.
    void Add(btCollisionObject& object, unsigned layerBit, unsigned meets);
    void Remove(btCollisionObject& object) { _world.removeCollisionObject(&object); }

private:
    /// Pairs objects by layer, of which at least one is dynamic.
    struct PairFilter : btOverlapFilterCallback {
        bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
    };

    /// Bullet sets aside room for thousands of contacts up front, where the game has a few dozen at a time: a pool
    /// for some hundreds, beyond which the heap serves.
    static btDefaultCollisionConstructionInfo PoolSizes();

    PairFilter _filter;
    btDefaultCollisionConfiguration _configuration{PoolSizes()};
    btCollisionDispatcher _dispatcher{&_configuration};
    btDbvtBroadphase _broadphase;
    btSequentialImpulseConstraintSolver _solver;
    btDiscreteDynamicsWorld _world{&_dispatcher, &_broadphase, &_solver, &_configuration};
};

}  // namespace Engine
