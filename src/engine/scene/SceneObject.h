#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Math.h"
#include "base/Observable.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Ref.h"

namespace Engine {

class Component;
class Scene;

/// Whether a search looks at inactive objects. A search downwards always looks at the object it starts from.
enum class Inactive { Skip, Include };

/// Which pose an object keeps when it gets a new parent.
enum class Keep { WorldPose, LocalPose };

/// A named place in the hierarchy, with a pose and components. Include "Component.h" for the component searches.
class SceneObject final : public Object {
public:
    SceneObject();
    ~SceneObject() override;

    /// A new, empty object at its parent's origin; without a parent, a root of the active scene.
    static Ref<SceneObject> Create(std::string name, const Ref<SceneObject>& parent = {}, bool active = true);

    /// The first active object with the tag in any scene.
    static Ref<SceneObject> FindWithTag(std::string_view tag);
    static std::vector<Ref<SceneObject>> FindAllWithTag(std::string_view tag);

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from its root down, joined by "/".
    std::string Path() const;
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    Engine::Layer Layer() const { return _layer; }
    void SetLayer(Engine::Layer layer) { _layer = layer; }

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    /// Wakes, enables or disables the components below before it returns.
    void SetActive(bool active);

    Observable<> EnableListener();
    Observable<> DisableListener();
    Observable<> DestroyListener();

    /// Destroys it and everything below at the end of the frame. Until then it is still a child, and alive.
    void Destroy();
    void DestroyAfter(double seconds);
    void DestroyImmediate();
    /// Whether `Destroy` has been called on this very object.
    bool IsDoomed() const { return _doomed; }

    Ref<Engine::Scene> Scene() const;
    /// Makes it a root that no scene change destroys.
    void KeepAcrossScenes();

    Ref<SceneObject> Parent() const { return _parent; }
    /// It becomes the last child; without a parent, the last root of its scene.
    void SetParent(const Ref<SceneObject>& parent, Keep keep = Keep::WorldPose);
    /// True for the object itself too.
    bool IsChildOf(const SceneObject& ancestor) const;
    int ChildCount() const { return static_cast<int>(_children.size()); }
    SceneObject& Child(int index) const;
    /// A copy, so the hierarchy may change while it is walked.
    std::vector<Ref<SceneObject>> Children() const;
    int SiblingIndex() const;
    /// An index out of range is clamped.
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    /// Follows a path of direct children's names, "Panel/Title". Unset when there is none.
    Ref<SceneObject> Find(std::string_view path) const;

    Vector3 LocalPosition() const { return _localPosition; }
    Quaternion LocalRotation() const { return _localRotation; }
    Vector3 LocalEulerAngles() const { return _localRotation.EulerAngles(); }
    Vector3 LocalScale() const { return _localScale; }
    void SetLocalPosition(Vector3 position) { SetLocalPose(position, _localRotation, _localScale); }
    void SetLocalRotation(Quaternion rotation) { SetLocalPose(_localPosition, rotation, _localScale); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
    void SetLocalScale(Vector3 scale) { SetLocalPose(_localPosition, _localRotation, scale); }
    void SetLocalPose(Vector3 position, Quaternion rotation, Vector3 scale);

    /// When false, its local pose is its world pose, whatever its parent does. A canvas on the screen needs that.
    bool InheritsPose() const { return _inheritsPose; }
    void SetInheritsPose(bool inherits);

    const Matrix4& LocalToWorld() const;
    Vector3 Position() const { return LocalToWorld().Column(3); }
    Quaternion Rotation() const;
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    /// The scale in the world, as nearly as three numbers can tell it.
    Vector3 WorldScale() const;
    Vector3 Right() const { return Rotation() * Vector3::Right; }
    Vector3 Up() const { return Rotation() * Vector3::Up; }
    Vector3 Forward() const { return Rotation() * Vector3::Forward; }
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    /// A zero direction changes nothing.
    void SetForward(Vector3 direction);
    void LookAt(Vector3 point) { SetForward(point - Position()); }
    Vector3 TransformPoint(Vector3 local) const { return LocalToWorld().TransformPoint(local); }
    Vector3 InverseTransformPoint(Vector3 world) const { return LocalToWorld().AffineInverse().TransformPoint(world); }
    /// Differs whenever the world pose may have changed.
    std::uint32_t PoseVersion() const;

    /// The component wakes at once if the object is active.
    template <class T>
    Ref<T> AddComponent();
    void AddComponent(std::shared_ptr<Component> component);
    /// In order. Not to be walked while components come or go.
    const std::vector<std::shared_ptr<Component>>& Components() const { return _components; }

    // By class or interface. Searches include the object itself and go downwards in pre-order.
    template <class T>
    Ref<T> GetComponent() const;
    template <class T>
    std::vector<Ref<T>> GetComponents() const;
    template <class T>
    Ref<T> GetComponentInParent(Inactive inactive = Inactive::Skip) const;
    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const;
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const;

    /// Visits it and its descendants in pre-order until the visitor, which must not change the hierarchy, says true.
    bool Search(Inactive inactive, const std::function<bool(SceneObject&)>& visitor) const;

private:
    friend class SceneGraph;

    struct Listeners;

    template <class T>
    void CollectComponents(std::vector<Ref<T>>& found) const;

    Listeners& EnsureListeners();
    std::vector<std::shared_ptr<SceneObject>>& Siblings() const;
    SceneObject* PoseParent() const { return _inheritsPose ? _parent : nullptr; }
    void MarkPoseStale();
    void RefreshPose() const;

    std::string _name;
    std::string _tag;
    SceneObject* _parent = nullptr;
    /// Set on roots only.
    Engine::Scene* _scene = nullptr;
    std::vector<std::shared_ptr<SceneObject>> _children;
    std::vector<std::shared_ptr<Component>> _components;
    std::unique_ptr<Listeners> _listeners;

    Vector3 _localPosition;
    Quaternion _localRotation;
    Vector3 _localScale = Vector3::One;
    mutable Matrix4 _localToWorld;
    mutable Quaternion _rotation;
    mutable std::uint32_t _poseVersion = 0;
    /// When an object's pose is stale, so is that of everything below it that inherits it.
    mutable bool _poseStale = true;
    bool _inheritsPose = true;

    Engine::Layer _layer;
    bool _activeSelf = false;
    bool _activeInHierarchy = false;
    bool _doomed = false;
    bool _dying = false;
};

}  // namespace Engine
