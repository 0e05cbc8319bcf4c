#pragma once

#include <cstdint>
#include <vector>

#include "base/Subject.h"
#include "base/Task.h"
#include "engine/scene/CodeNames.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

class Collider;
class Fields;

/// Behaviour on a scene object. A callback that throws is logged and the frame goes on.
/// Let go of other systems in `OnDisable` or `OnDestroy`: the destructor runs at no particular time.
class Component : public Object {
public:
    /// The object it is on. Throws once the component is destroyed.
    SceneObject& Owner() const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);

    bool IsAwake() const { return _awake; }

    /// True from `OnEnable` to `OnDisable`.
    bool IsActiveAndEnabled() const { return _running; }

    /// Removes this component, not its object, at the end of the frame.
    void DestroyComponent();

    /// Lists, once, what templates set on it and what is injected. A subclass calls its base first.
    virtual void Describe(Fields&) {}

    /// True for a component whose `Describe` makes child objects. It is read first, so that others can refer to them.
    virtual bool BuildsChildren() const { return false; }

    /// Sent by physics to the components of both objects.
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}

protected:
    /// Once, inside instantiation or at the object's first activation, after every field of the template is set.
    /// Parents wake before their children.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before the first update.
    virtual void Start() {}
    virtual void OnDisable() {}
    /// Only for a component that woke. Handles and subscriptions are still good here.
    virtual void OnDestroy() {}

    virtual void OnApplicationPause(bool) {}
    virtual void OnApplicationFocus(bool) {}
    virtual void OnApplicationQuit() {}

    /// The object or one of its ancestors has a new parent. Like the next, sent only while active and enabled.
    virtual void OnParentChanged() {}
    /// A direct child came, went, moved among its siblings or was switched on or off.
    virtual void OnChildrenChanged() {}

private:
    friend class SceneGraph;
    friend class SceneObject;

    enum Callback : std::uint8_t { FixedUpdates, Updates, LateUpdates, PoseChanges };

    // A component that does not override one of these is not called for it again, so idle ones cost nothing.
    virtual void FixedUpdate() { Decline(FixedUpdates); }
    virtual void Update() { Decline(Updates); }
    virtual void LateUpdate() { Decline(LateUpdates); }
    /// The world pose has gone stale. Not sent again until it has been read, so take note here and read it later.
    virtual void OnPoseChanged() { Decline(PoseChanges); }

    void Decline(Callback callback) { _declined |= 1 << callback; }
    bool Wants(Callback callback) const { return !(_declined >> callback & 1); }

    SceneObject* _owner = nullptr;
    /// Its entries in the per-frame lists.
    Subscription _perFrame[3];
    std::uint8_t _declined = 0;
    bool _enabled = true;
    bool _awake = false;
    bool _running = false;
    bool _started = false;
    bool _dying = false;
};

template <class T>
Ref<T> SceneObject::AddComponent() {
    static_cast<void>(AddedByCode<T>);
    const auto component = std::make_shared<T>();
    AddComponent(component);
    return component.get();
}

template <class T>
Ref<T> SceneObject::GetComponent() const {
    for (const auto& component : _components) {
        if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return {};
}

template <class T>
std::vector<Ref<T>> SceneObject::GetComponents() const {
    std::vector<Ref<T>> found;
    CollectComponents(found);
    return found;
}

template <class T>
Ref<T> SceneObject::GetComponentInParent(Inactive inactive) const {
    for (const SceneObject* object = this; object; object = object->_parent) {
        if (inactive == Inactive::Skip && !object->_activeInHierarchy) continue;
        if (Ref<T> found = object->GetComponent<T>()) return found;
    }
    return {};
}

template <class T>
Ref<T> SceneObject::GetComponentInChildren(Inactive inactive) const {
    Ref<T> found;
    Search(inactive, [&](const SceneObject& object) { return (found = object.GetComponent<T>()).IsSet(); });
    return found;
}

template <class T>
std::vector<Ref<T>> SceneObject::GetComponentsInChildren(Inactive inactive) const {
    std::vector<Ref<T>> found;
    Search(inactive, [&](const SceneObject& object) { return object.CollectComponents(found), false; });
    return found;
}

template <class T>
void SceneObject::CollectComponents(std::vector<Ref<T>>& found) const {
    for (const auto& component : _components) {
        if (T* match = dynamic_cast<T*>(component.get())) found.emplace_back(match);
    }
}

}  // namespace Engine
