/*
 * Ties a collider's enabled time to a proxy in the current PhysicsWorld. Enabling obtains the
 * proxy and disabling hands it back, so a null proxy means that there is nothing to measure or to
 * mark. Trigger news goes through Tell, which serves the object's components first and the
 * listeners after them.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/world/ColliderProxy.h"
#include "engine/physics/world/PhysicsWorld.h"
#include "engine/scene/Fields.h"

namespace Engine {

struct Collider::Listeners {
    Subject<Ref<Collider>> Entered;
    Subject<Ref<Collider>> Exited;
};

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::Describe(Fields& fields) {
    fields("trigger", _isTrigger);
}

std::optional<Bounds> Collider::Bounds() const {
    return _proxy ? std::optional(ShapeMath::BoundsOf(Shape())) : std::nullopt;
}

bool Collider::BoundsIntersect(const Collider& other) const {
    return _proxy && other._proxy && Bounds()->Intersects(*other.Bounds());
}

Observable<Ref<Collider>> Collider::TriggerEnterListener() {
    return EnsureListeners().Entered;
}

Observable<Ref<Collider>> Collider::TriggerExitListener() {
    return EnsureListeners().Exited;
}

void Collider::OnEnable() {
    _proxy = PhysicsWorld::Current().Add(*this);
}

void Collider::OnDisable() {
    PhysicsWorld::Current().Remove(std::move(_proxy));
}

void Collider::OnPoseChanged() {
    // A proxy that is already stale needs no second notice for a move.
    if (_proxy && !_proxy->IsStale) PhysicsWorld::Current().MarkMoved(*_proxy);
}

void Collider::MarkStale() {
    if (_proxy && !_proxy->IsReshaped) PhysicsWorld::Current().MarkStale(*_proxy);
}

void Collider::Tell(bool entered, Collider& other) {
    for (const Ref<Component>& component : Owner().GetComponents<Component>()) {
        // Checked anew for each component, because an earlier callback may have disabled this one
        // or destroyed the other collider.
        if (!component || !component->IsActiveAndEnabled() || !other.IsAlive()) continue;
        Guarded([&] { entered ? component->OnTriggerEnter(other) : component->OnTriggerExit(other); });
    }
    if (_listeners && IsAlive() && other.IsAlive()) (entered ? _listeners->Entered : _listeners->Exited).OnNext(other);
}

Collider::Listeners& Collider::EnsureListeners() {
    // Made on first demand, so a collider that nobody listens to carries only a null pointer.
    if (!_listeners) _listeners = std::make_unique<Listeners>();
    return *_listeners;
}

}  // namespace Engine
