/*
 * Reads changed colliders into proxies, files those in two trees, and steps the bodies. A change
 * only queues its proxy in `_stale`; the queue is worked off before a search, and both before and
 * after the simulation in a step, so that triggers are checked against the poses that result. A
 * solid belongs to the nearest active body at or above its object, or else stands fixed on its
 * own.
 */
#include "engine/physics/world/PhysicsWorld.h"

#include <algorithm>

#include "base/Sequences.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/dynamics/BodyLink.h"
#include "engine/physics/dynamics/BodyTie.h"
#include "engine/physics/dynamics/FixedSolid.h"
#include "engine/physics/world/ColliderProxy.h"
#include "engine/scene/Application.h"

namespace Engine {
namespace {

Ref<RigidBody> BodyOf(const Collider& collider) {
    for (const SceneObject* object = &collider.Owner(); object; object = object->Parent().Get()) {
        const Ref<RigidBody> body = object->GetComponent<RigidBody>();
        if (body && body->IsActiveAndEnabled()) return body;
    }
    return {};
}

unsigned LayerBitOf(const ColliderProxy& proxy) {
    return LayerMask{}.With(proxy.Collider.Owner().Layer()).Bits;
}

// Counts the object itself, so a body on a root has depth 1 and one on its child has 2.
int DepthOf(const RigidBody* body) {
    int depth = 0;
    for (const SceneObject* object = &body->Owner(); object; object = object->Parent().Get()) ++depth;
    return depth;
}

}  // namespace

PhysicsWorld::PhysicsWorld() : _simulation(std::make_unique<Engine::Simulation>()) {
    App().Add(Phase::Physics, [this] { Step(); });
}

PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::Current() {
    return Runtime::Current().Instance<PhysicsWorld>();
}

// The caller owns the proxy. It is in no tree until the next refresh reads it.
std::unique_ptr<ColliderProxy> PhysicsWorld::Add(Collider& collider) {
    auto proxy = std::make_unique<ColliderProxy>(collider, ++_lastSerial);
    MarkStale(*proxy);
    return proxy;
}

void PhysicsWorld::Remove(std::unique_ptr<ColliderProxy> proxy) {
    // The queue, the trees, the body and the trigger tracker hold bare pointers to the proxy,
    // which dies with this parameter, so each must let go first.
    if (proxy->IsStale) std::erase(_stale, proxy.get());
    if (proxy->Leaf) _tree.Remove(proxy->Leaf);
    if (proxy->BodiedLeaf) _bodied.Remove(proxy->BodiedLeaf);
    RemoveSolid(*proxy);
    _triggers.Forget(*proxy);
}

void PhysicsWorld::MarkStale(ColliderProxy& proxy) {
    // Set even when the proxy is already queued, so that a mere move still waiting becomes a full
    // reading.
    proxy.IsReshaped = true;
    MarkMoved(proxy);
}

void PhysicsWorld::MarkMoved(ColliderProxy& proxy) {
    // The flag keeps a proxy from being queued twice, and tells `Remove` whether there is an entry
    // to erase.
    if (!std::exchange(proxy.IsStale, true)) _stale.push_back(&proxy);
}

const std::vector<ColliderProxy*>& PhysicsWorld::Near(const Bounds& region, LayerMask layers) {
    RefreshStale();
    _tree.Query(region, _near);
    std::erase_if(_near, [&](const ColliderProxy* proxy) { return !layers.Contains(proxy->Collider.Owner().Layer()); });
    // The tree gives no order of its own; sorting makes the result depend on when colliders were
    // enabled, not on how the tree has grown.
    std::ranges::sort(_near, {}, &ColliderProxy::Serial);
    return _near;
}

Walker& PhysicsWorld::SurveyFor(const RigidBody& body, const Bounds& region) {
    _inTheWay.clear();
    for (const ColliderProxy* proxy : Near(region, {~body._passesThrough.Bits})) {
        const RigidBody* other = proxy->Body.Get();
        // Dynamic bodies are shoved aside instead, so that none can shut the walker in.
        const bool blocks = !other || (other->IsKinematic() && !other->Owner().IsChildOf(body.Owner()));
        if (blocks && !proxy->IsTrigger) _inTheWay.push_back(&proxy->Shape);
    }
    _walker.Survey(body._walker, region, _inTheWay);
    return _walker;
}

void PhysicsWorld::Step() {
    for (RigidBody* body : _bodies) body->KeepFalling();
    RefreshStale();
    Simulate(FrameTime::FixedDelta);
    RefreshStale();
    _triggers.Step(_tree, _bodied);
}

void PhysicsWorld::RefreshStale() {
    // Nothing that a refresh calls may mark a collider stale, since growing the vector would
    // invalidate this loop.
    for (ColliderProxy* proxy : _stale) Refresh(*proxy);
    _stale.clear();
}

void PhysicsWorld::Refresh(ColliderProxy& proxy) {
    proxy.IsStale = false;
    _triggers.MarkMoved(proxy);
    CollisionShape shape = proxy.Collider.Shape();
    const Bounds bounds = ShapeMath::BoundsOf(shape);
    // An infinite bound gives a size that is infinite or not a number, and either keeps the
    // collider out of the trees.
    const bool isPlaced = !ShapeMath::IsCollapsed(shape) && std::isfinite(bounds.Size().SqrMagnitude());

    // One that has only moved, and was and is in the tree, keeps its body and takes its solid along.
    const bool isMove = !std::exchange(proxy.IsReshaped, false) && isPlaced && proxy.Leaf &&
                        (!proxy.Solid || proxy.Solid->Follow(shape, LayerBitOf(proxy)));
    // In the test above, the exchange stands first so that the flag is cleared whichever way it
    // goes. `Follow` stands last because it acts on the solid; if it returns false, the solid is
    // made anew below.
    if (isMove) {
        proxy.Shape = std::move(shape);
        Place(proxy, bounds);
        if (RigidBody* body = proxy.Body.Get(); body && !proxy.IsTrigger) body->_isStale = true;
        return;
    }

    // Must come before `Body` is read again, because the old body, whose list may hold this proxy,
    // is found through it.
    RemoveSolid(proxy);
    proxy.Shape = std::move(shape);
    proxy.IsTrigger = proxy.Collider.IsTrigger();
    proxy.Body = BodyOf(proxy.Collider);
    // Without a leaf, the tracker finds nothing near the proxy at its next step and so ends its
    // contacts.
    if (!isPlaced) {
        if (proxy.Leaf) _tree.Remove(std::exchange(proxy.Leaf, nullptr));
        if (proxy.BodiedLeaf) _bodied.Remove(std::exchange(proxy.BodiedLeaf, nullptr));
        return;
    }
    Place(proxy, bounds);
    if (!proxy.IsTrigger) AddSolid(proxy);
}

void PhysicsWorld::Place(ColliderProxy& proxy, const Bounds& bounds) {
    if (proxy.Leaf) {
        _tree.Move(proxy.Leaf, bounds);
    } else {
        proxy.Leaf = _tree.Insert(proxy, bounds);
    }
    // The second tree follows the body: a collider that has lost its body leaves it, and one that
    // has gained a body enters it.
    if (!proxy.Body) {
        if (proxy.BodiedLeaf) _bodied.Remove(std::exchange(proxy.BodiedLeaf, nullptr));
    } else if (proxy.BodiedLeaf) {
        _bodied.Move(proxy.BodiedLeaf, bounds);
    } else {
        proxy.BodiedLeaf = _bodied.Insert(proxy, bounds);
    }
}

void PhysicsWorld::AddSolid(ColliderProxy& proxy) {
    if (RigidBody* body = proxy.Body.Get()) {
        // Keeps the list ordered by serial: 7 joining 2, 5 and 9 goes in before 9.
        body->_solids.insert(std::ranges::lower_bound(body->_solids, proxy.Serial, {}, &ColliderProxy::Serial), &proxy);
        body->_isStale = true;
    } else {
        proxy.Solid = std::make_unique<FixedSolid>(*_simulation, proxy.Shape, LayerBitOf(proxy));
    }
}

void PhysicsWorld::RemoveSolid(ColliderProxy& proxy) {
    proxy.Solid.reset();
    RigidBody* body = proxy.Body.Get();
    // A trigger is not in the list, so nothing is erased and its body is not marked.
    if (body && std::erase(body->_solids, &proxy) > 0) body->_isStale = true;
}

void PhysicsWorld::Simulate(float seconds) {
    const std::vector<RigidBody*> dynamic = DynamicBodiesParentsFirst();
    // With kinematic bodies alone, the simulation is neither filled nor stepped.
    if (dynamic.empty()) return;

    for (RigidBody* body : _bodies) body->PlaceInSimulation();
    float topSpeed = 0;
    for (RigidBody* body : dynamic) {
        body->Launch(seconds);
        // A body without solids cannot hit anything, so its speed does not count: with 3, 8 and a
        // bare body at 40, the top speed is 8.
        if (!body->_solids.empty()) topSpeed = std::max(topSpeed, body->Velocity().Magnitude());
    }
    // Links are made anew for each step, once the bodies are in place, and last until this
    // returns.
    std::vector<std::unique_ptr<BodyLink>> links;
    for (BodyTie* tie : _ties) links.push_back(tie->Link(*_simulation));
    _simulation->Step(seconds, topSpeed);
    for (RigidBody* body : dynamic) body->TakeResult();
}

// Moving an object moves those below it, so they must take their own poses afterwards.
std::vector<RigidBody*> PhysicsWorld::DynamicBodiesParentsFirst() const {
    std::vector<RigidBody*> dynamic;
    std::ranges::remove_copy_if(_bodies, std::back_inserter(dynamic), &RigidBody::IsKinematic);
    return OrderBy(dynamic, DepthOf);
}

}  // namespace Engine
