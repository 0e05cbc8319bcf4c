#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/walking/Walker.h"
#include "engine/physics/world/ColliderTree.h"
#include "engine/physics/world/TriggerTracker.h"
#include "engine/scene/Layers.h"

namespace Engine {

class BodyTie;
class RigidBody;
class Simulation;

/// All enabled colliders, bodies and ties, and the step that moves them. Only physics and navigation use it.
class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();

    static PhysicsWorld& Current();

    std::unique_ptr<ColliderProxy> Add(Collider& collider);
    void Remove(std::unique_ptr<ColliderProxy> proxy);
    /// The collider is read again in full before it is next used.
    void MarkStale(ColliderProxy& proxy);
    /// Only the pose of the collider has changed: it keeps its form, its body and its solid, which follow it.
    void MarkMoved(ColliderProxy& proxy);

    void Add(RigidBody& body) { _bodies.push_back(&body); }
    void Remove(RigidBody& body) { std::erase(_bodies, &body); }
    void Add(BodyTie& tie) { _ties.push_back(&tie); }
    void Remove(BodyTie& tie) { std::erase(_ties, &tie); }

    /// The colliders of those layers that may meet the region, by serial. Good until the next call.
    const std::vector<ColliderProxy*>& Near(const Bounds& region, LayerMask layers);

    /// A walker that knows what stands in the body's way in the region. Good until the next call.
    Walker& SurveyFor(const RigidBody& body, const Bounds& region);

    Engine::Simulation& Simulation() const { return *_simulation; }

private:
    void Step();
    void RefreshStale();
    void Refresh(ColliderProxy& proxy);
    void Place(ColliderProxy& proxy, const Bounds& bounds);
    void AddSolid(ColliderProxy& proxy);
    static void RemoveSolid(ColliderProxy& proxy);
    void Simulate(float seconds);
    std::vector<RigidBody*> DynamicBodiesParentsFirst() const;

    std::unique_ptr<Engine::Simulation> _simulation;
    ColliderTree _tree;
    /// The same for the colliders on a body only: those alone can touch one without a body.
    ColliderTree _bodied;
    TriggerTracker _triggers;
    Walker _walker;
    std::vector<RigidBody*> _bodies;
    std::vector<BodyTie*> _ties;
    std::vector<ColliderProxy*> _stale;
    std::vector<ColliderProxy*> _near;
    std::vector<const CollisionShape*> _inTheWay;
    std::uint64_t _lastSerial = 0;
};

}  // namespace Engine
