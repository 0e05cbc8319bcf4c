#pragma once

#include <memory>
#include <optional>

#include "engine/physics/geometry/CollisionShape.h"
#include "engine/scene/Component.h"

namespace Engine {

struct ColliderProxy;

/// A shape on a scene object that is either solid or a trigger. It belongs to the nearest `RigidBody` at or above it.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    void Describe(Fields& fields) override;

    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool isTrigger) { Change(_isTrigger, isTrigger); }

    /// The tag of its object.
    const std::string& Tag() const { return Owner().Tag(); }

    /// In the world, as it is now, whether enabled or not.
    virtual CollisionShape Shape() const = 0;
    /// In the world. None while it is disabled or inactive.
    std::optional<Base::Bounds> Bounds() const;
    /// False when either has no bounds.
    bool BoundsIntersect(const Collider& other) const;
    /// The point itself when it is inside.
    Vector3 ClosestPoint(Vector3 point) const { return ShapeMath::ClosestPoint(Shape(), point); }

    /// These give the other collider, after the components of this one's object have had their callback.
    Observable<Ref<Collider>> TriggerEnterListener();
    Observable<Ref<Collider>> TriggerExitListener();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override { MarkStale(); }

    /// Sets a member that the shape depends on.
    template <class T>
    void Change(T& member, T value) {
        if (std::exchange(member, value) != value) MarkStale();
    }

private:
    friend class RigidBody;
    friend class TriggerTracker;

    struct Listeners;

    void OnPoseChanged() override;
    void MarkStale();
    void Tell(bool entered, Collider& other);
    Listeners& EnsureListeners();

    bool _isTrigger = false;
    /// Present while it is enabled.
    std::unique_ptr<ColliderProxy> _proxy;
    std::unique_ptr<Listeners> _listeners;
};

}  // namespace Engine
