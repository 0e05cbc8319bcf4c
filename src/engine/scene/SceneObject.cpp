/*
 * Implements one object of the hierarchy: its place, its pose, its components and the searches.
 * Changes of parent, activity and life are passed to SceneGraph, which makes the callbacks for
 * them. The local values are the source of the pose: writing them marks the world matrix stale
 * here and below, and the next read recomputes it, together with any stale ancestors it inherits
 * from. The pose getters are therefore const but may write the cached fields.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>

#include "engine/scene/Component.h"
#include "engine/scene/SceneGraph.h"
#include "engine/scene/SceneObjectListeners.h"
#include "engine/scene/Waits.h"

namespace Engine {
namespace {

/// Keeps the old value on an axis that the parent has collapsed.
Vector3 ScaleWithin(Vector3 parentScale, Vector3 worldScale, Vector3 localScale) {
    // With a parent scale of (2, 0, 1), a world scale of (4, 4, 4) and a local scale of (1, 1, 1),
    // the result is (2, 1, 4).
    for (int axis = 0; axis < 3; ++axis) {
        if (parentScale[axis] != 0) localScale[axis] = worldScale[axis] / parentScale[axis];
    }
    return localScale;
}

}  // namespace

SceneObject::SceneObject() = default;
// Defined here, where Listeners is a complete type, because unique_ptr needs that to delete it.
SceneObject::~SceneObject() = default;

Ref<SceneObject> SceneObject::Create(std::string name, const Ref<SceneObject>& parent, bool active) {
    SceneObject& object = SceneGraph::Current().Create(parent.IsSet() ? &*parent : nullptr);
    object.SetName(std::move(name));
    // Comes last, so that the parent's OnChildrenChanged already finds the name. With active false
    // nothing changes and the parent is not told.
    object.SetActive(active);
    return object;
}

Ref<SceneObject> SceneObject::FindWithTag(std::string_view tag) {
    Ref<SceneObject> found;
    SceneGraph::Current().Search(Inactive::Skip, [&](SceneObject& object) {
        if (object._tag == tag) found = object;
        return found.IsSet();
    });
    return found;
}

std::vector<Ref<SceneObject>> SceneObject::FindAllWithTag(std::string_view tag) {
    std::vector<Ref<SceneObject>> found;
    SceneGraph::Current().Search(Inactive::Skip, [&](SceneObject& object) {
        if (object._tag == tag) found.emplace_back(object);
        return false;
    });
    return found;
}

std::string SceneObject::Path() const {
    return _parent ? _parent->Path() + "/" + _name : _name;
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(_activeSelf, active) == active) return;
    SceneGraph::Current().RefreshActivity(*this);
    SceneGraph::TellChildrenChanged(_parent);
}

Observable<> SceneObject::EnableListener() {
    return EnsureListeners().Enabled;
}

Observable<> SceneObject::DisableListener() {
    return EnsureListeners().Disabled;
}

Observable<> SceneObject::DestroyListener() {
    return EnsureListeners().Destroyed;
}

void SceneObject::Destroy() {
    if (!std::exchange(_doomed, true)) SceneGraph::Current().DestroyAtFrameEnd(*this);
}

void SceneObject::DestroyAfter(double seconds) {
    Timer(seconds).Subscribe(this, &SceneObject::Destroy);
}

void SceneObject::DestroyImmediate() {
    SceneGraph::Current().Destroy(*this);
}

Ref<Scene> SceneObject::Scene() const {
    return _parent ? _parent->Scene() : _scene;
}

void SceneObject::KeepAcrossScenes() {
    SetParent({});
    SceneGraph& graph = SceneGraph::Current();
    // SetParent came first to keep the world pose. Its callbacks may have destroyed the object,
    // hence the test.
    if (!_dying) graph.Move(*this, nullptr, graph.PersistentScene());
}

void SceneObject::SetParent(const Ref<SceneObject>& parent, Keep keep) {
    SceneObject* target = parent.IsSet() ? &*parent : nullptr;
    if (target == _parent || _dying) return;
    // IsChildOf is true for the object itself too. A loop would make every walk up the parents
    // endless.
    if (target && target->IsChildOf(*this)) throw InvalidOperationError(Path() + " cannot be put inside itself");

    // Worked out before the move, while Position and Rotation still follow the old parent. Under
    // an unrotated target at (10, 0, 0) with scale 2, an object at (14, 0, 0) gets the local
    // position (2, 0, 0).
    if (keep == Keep::WorldPose && target && _inheritsPose) {
        SetLocalPose(target->InverseTransformPoint(Position()), target->Rotation().Inverse() * Rotation(),
                     ScaleWithin(target->WorldScale(), WorldScale(), _localScale));
    } else if (keep == Keep::WorldPose) {
        SetLocalPose(Position(), Rotation(), WorldScale());
    }
    SceneGraph::Current().Move(*this, target, *Scene());
}

bool SceneObject::IsChildOf(const SceneObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsChildOf(ancestor));
}

SceneObject& SceneObject::Child(int index) const {
    if (index < 0 || index >= ChildCount()) throw OutOfRangeError(Path() + " has no child " + std::to_string(index));
    return *_children[index];
}

std::vector<Ref<SceneObject>> SceneObject::Children() const {
    std::vector<Ref<SceneObject>> children;
    children.reserve(_children.size());
    for (const auto& child : _children) children.emplace_back(*child);
    return children;
}

int SceneObject::SiblingIndex() const {
    const auto& siblings = Siblings();
    return static_cast<int>(std::ranges::find(siblings, this, &std::shared_ptr<SceneObject>::get) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    const auto from = siblings.begin() + SiblingIndex();
    const auto to = siblings.begin() + std::clamp<std::ptrdiff_t>(index, 0, std::ssize(siblings) - 1);
    if (from == to) return;
    // Shifts only the items between the two places. In {a, b, c, d}, moving a to 2 gives {b, c, a,
    // d}, and moving d to 1 gives {a, d, b, c}.
    from < to ? std::rotate(from, from + 1, to + 1) : std::rotate(to, from, from + 1);
    SceneGraph::TellChildrenChanged(_parent);
}

void SceneObject::SetAsLastSibling() {
    SetSiblingIndex(static_cast<int>(Siblings().size()));
}

Ref<SceneObject> SceneObject::Find(std::string_view path) const {
    const auto slash = path.find('/');
    for (const auto& child : _children) {
        if (child->_name != path.substr(0, slash)) continue;
        // Only the first child with a matching name is followed. For "Panel/Title", a second
        // "Panel" is not tried when the first has no "Title".
        return slash == std::string_view::npos ? Ref(child.get()) : child->Find(path.substr(slash + 1));
    }
    return {};
}

void SceneObject::SetLocalPose(Vector3 position, Quaternion rotation, Vector3 scale) {
    if (position == _localPosition && rotation == _localRotation && scale == _localScale) return;
    _localPosition = position;
    _localRotation = rotation;
    _localScale = scale;
    MarkPoseStale();
}

void SceneObject::SetInheritsPose(bool inherits) {
    if (std::exchange(_inheritsPose, inherits) != inherits) MarkPoseStale();
}

const Matrix4& SceneObject::LocalToWorld() const {
    RefreshPose();
    return _localToWorld;
}

Quaternion SceneObject::Rotation() const {
    RefreshPose();
    return _rotation;
}

Vector3 SceneObject::WorldScale() const {
    if (!PoseParent()) return _localScale;
    const Matrix4& matrix = LocalToWorld();
    // Projecting each column on the object's own axis keeps the sign, which a length would lose: a
    // column (-2, 0, 0) against the right axis (1, 0, 0) gives -2. Any shear from rotated,
    // unevenly scaled parents is dropped.
    return {Dot(matrix.Column(0), Right()), Dot(matrix.Column(1), Up()), Dot(matrix.Column(2), Forward())};
}

void SceneObject::SetPosition(Vector3 position) {
    SetLocalPosition(PoseParent() ? _parent->InverseTransformPoint(position) : position);
}

void SceneObject::SetRotation(Quaternion rotation) {
    SetLocalRotation((PoseParent() ? _parent->Rotation().Inverse() * rotation : rotation).Normalized());
}

void SceneObject::SetForward(Vector3 direction) {
    if (direction.Normalized() != Vector3::Zero) SetRotation(Quaternion::LookRotation(direction));
}

std::uint32_t SceneObject::PoseVersion() const {
    // The version rises on a refresh, not on a write, so a pending change must be taken in first.
    // Three moves between two reads raise it by one.
    RefreshPose();
    return _poseVersion;
}

void SceneObject::AddComponent(std::shared_ptr<Component> component) {
    if (_dying) throw DeadObjectError("a component was added to the destroyed " + _name);
    // The owner and the list entry are set before Reconcile, which reads the owner's activity and
    // may call Awake, where the component can then be found on its object.
    component->_owner = this;
    _components.push_back(component);
    if (_activeInHierarchy) SceneGraph::Current().Reconcile(*component);
}

bool SceneObject::Search(Inactive inactive, const std::function<bool(SceneObject&)>& visitor) const {
    // Being const covers the hierarchy's shape, not the objects handed out.
    if (visitor(const_cast<SceneObject&>(*this))) return true;
    return std::ranges::any_of(_children, [&](const auto& child) {
        return (inactive == Inactive::Include || child->_activeSelf) && child->Search(inactive, visitor);
    });
}

SceneObject::Listeners& SceneObject::EnsureListeners() {
    if (!_listeners) _listeners = std::make_unique<Listeners>();
    return *_listeners;
}

std::vector<std::shared_ptr<SceneObject>>& SceneObject::Siblings() const {
    // Unlink clears both fields, so an object taken out by its destruction ends up here.
    if (!_parent && !_scene) throw DeadObjectError("the destroyed " + _name + " was used");
    return _parent ? _parent->_children : SceneGraph::RootsOf(*_scene);
}

void SceneObject::MarkPoseStale() {
    // What inherits from a stale object is stale already, so the walk can stop. Components are
    // therefore told once, and not again until the pose has been read and changes anew.
    if (std::exchange(_poseStale, true)) return;
    for (const auto& child : _children) {
        if (child->_inheritsPose) child->MarkPoseStale();
    }
    // This walks the list itself, not a copy, so OnPoseChanged must not add or remove components.
    for (const auto& component : _components) {
        if (component->_running && component->Wants(Component::PoseChanges)) component->OnPoseChanged();
    }
}

void SceneObject::RefreshPose() const {
    if (!std::exchange(_poseStale, false)) return;
    ++_poseVersion;
    _localToWorld = Matrix4::Compose(_localPosition, _localRotation, _localScale);
    _rotation = _localRotation;
    if (!PoseParent()) return;
    // LocalToWorld refreshes the parent first, and through it the ancestors it inherits from. Only
    // after this call is the parent's _rotation current, so the next line can read the field
    // directly.
    _localToWorld = _parent->LocalToWorld() * _localToWorld;
    _rotation = _parent->_rotation * _rotation;
}

}  // namespace Engine
