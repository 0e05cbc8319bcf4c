/*
 * Keeps the loaded scenes and takes components from waking to destruction. A change to the
 * hierarchy updates links and activity flags first, then passes the components of the changed
 * objects to Reconcile, which compares what a component should be with what it was last told.
 * Enabled components wait in _newcomers until a per-frame phase starts them and enters them in the
 * callback lists. Destroying moves ownership to _destroyed, which EndFrame empties. State flags
 * are set before the callback they stand for, so a nested call does not repeat it.
 */
#include "engine/scene/SceneGraph.h"

#include <algorithm>
#include <ranges>

#include "engine/scene/Application.h"
#include "engine/scene/SceneObjectListeners.h"

namespace Engine {
namespace {

/// Takes an item out of the list that owns it. The newest are the likeliest to go.
template <class T>
std::shared_ptr<T> Extract(std::vector<std::shared_ptr<T>>& owners, const T& item) {
    const auto found = std::ranges::find(owners.rbegin(), owners.rend(), &item, &std::shared_ptr<T>::get);
    auto extracted = std::move(*found);
    // A reverse iterator's base() lies one place after its element, hence the extra step: for b in
    // {a, b, c}, found.base() points at c and std::next(found).base() at b.
    owners.erase(std::next(found).base());
    return extracted;
}

}  // namespace

SceneGraph::SceneGraph() : _scenes{std::make_shared<Scene>("Persistent")} {
    App().Add(Phase::FixedUpdate, [this] { RunPerFrame(Component::FixedUpdates); });
    App().Add(Phase::Update, [this] { RunPerFrame(Component::Updates); });
    App().Add(Phase::LateUpdate, [this] { RunPerFrame(Component::LateUpdates); });
    // Before layout too, so that a rebuilt list is not laid out with its old rows.
    App().Add(Phase::Layout, [this] { DestroyDoomed(); });
}

SceneGraph& SceneGraph::Current() {
    return App().Instance<SceneGraph>();
}

void SceneGraph::TellChildrenChanged(SceneObject* parent) {
    if (!parent || !parent->_activeInHierarchy) return;
    for (Component* component : ComponentsOf(*parent)) {
        if (component->_running) Guarded([&] { component->OnChildrenChanged(); });
    }
}

// The children are taken out of top first, or they would be destroyed with it. All roots are
// linked and flagged before TellActivity, so an Awake in one root can already find the others. As
// top is inactive, the flags turn from false to true here and the objects land in changed.
Scene& SceneGraph::OpenScene(std::string name, SceneObject& top) {
    Scene& scene = *_scenes.emplace_back(std::make_shared<Scene>(std::move(name)));
    if (!_active) _active = scene;
    std::vector<SceneObject*> changed;
    for (const auto& root : std::exchange(top._children, {})) {
        Link(root, nullptr, scene);
        UpdateActivity(*root, changed);
    }
    Destroy(top);
    TellActivity(changed);
    return scene;
}

void SceneGraph::CloseScene(Scene& scene) {
    // If this was the active scene, ActiveScene now falls back to the persistent one, so objects
    // that callbacks make without a parent do not land in the closing scene.
    if (_active == Ref(&scene)) _active = nullptr;
    for (const Ref<SceneObject>& root : scene.Roots()) {
        if (root) Destroy(*root);
    }
    // What was made or moved there while the others were being destroyed.
    while (!scene._roots.empty()) Destroy(*scene._roots.back());
    _destroyed.push_back(Extract(_scenes, scene));
    _closedScene = true;
    scene.End();
    if (!_active && _scenes.size() > 1) _active = *_scenes.back();
}

std::vector<Ref<Scene>> SceneGraph::LoadedScenes() const {
    std::vector<Ref<Scene>> loaded;
    for (std::size_t i = 1; i < _scenes.size(); ++i) loaded.emplace_back(*_scenes[i]);
    return loaded;
}

bool SceneGraph::Search(Inactive inactive, const std::function<bool(SceneObject&)>& visitor) const {
    for (const auto& scene : _scenes) {
        for (const auto& root : scene->_roots) {
            // SceneObject::Search visits its starting object whatever its activity, so an inactive
            // root has to be left out here.
            if ((inactive == Inactive::Include || root->_activeSelf) && root->Search(inactive, visitor)) return true;
        }
    }
    return false;
}

SceneObject& SceneGraph::Create(SceneObject* parent) {
    const auto object = std::make_shared<SceneObject>();
    Link(object, parent, ActiveScene());
    return *object;
}

void SceneGraph::Move(SceneObject& object, SceneObject* parent, Scene& scene) {
    SceneObject* oldParent = object._parent;
    Link(Unlink(object), parent, scene);
    // Told before the activity is refreshed: a component that ran under the old parent hears of
    // the move even if the new parent is inactive, and gets OnDisable after that.
    for (SceneObject* moved : Subtree(object, Inactive::Skip)) {
        for (Component* component : ComponentsOf(*moved)) {
            if (component->_running) Guarded([&] { component->OnParentChanged(); });
        }
    }
    RefreshActivity(object);
    TellChildrenChanged(oldParent);
    TellChildrenChanged(parent);
}

void SceneGraph::RefreshActivity(SceneObject& object) {
    std::vector<SceneObject*> changed;
    UpdateActivity(object, changed);
    TellActivity(changed);
}

// Awake runs once, when the object is first found active, even if the component itself is
// disabled. A disabled component added to an active object thus gets Awake now, and OnEnable when
// a later call finds it enabled.
void SceneGraph::Reconcile(Component& component) {
    const auto isActive = [&] { return !component._dying && component._owner->_activeInHierarchy; };
    if (isActive() && !std::exchange(component._awake, true)) Guarded([&] { component.Awake(); });

    // Asked again, because Awake may have deactivated the object or destroyed the component.
    const bool running = isActive() && component._enabled;
    if (std::exchange(component._running, running) == running) return;
    if (running) {
        _newcomers.emplace_back(component);
        Guarded([&] { component.OnEnable(); });
    } else {
        for (const Subscription& entry : component._perFrame) entry.Dispose();
        Guarded([&] { component.OnDisable(); });
    }
}

void SceneGraph::Destroy(SceneObject& object) {
    if (std::exchange(object._dying, true)) return;
    // With _dying set the object counts as inactive, so running components get OnDisable before
    // the first OnDestroy.
    RefreshActivity(object);

    std::vector<SceneObject*> subtree = Subtree(object, Inactive::Include);
    // The whole subtree is marked before any OnDestroy, so a callback can neither add components
    // to a member nor move it out with SetParent.
    for (SceneObject* dying : subtree) dying->_dying = true;
    for (SceneObject* dying : subtree) {
        for (Component* component : ComponentsOf(*dying)) {
            if (!std::exchange(component->_dying, true) && component->_awake) Guarded([&] { component->OnDestroy(); });
        }
        if (dying->_listeners) dying->_listeners->Destroyed.OnNext();
    }
    // A callback has destroyed an ancestor, and this object with it.
    if (!object.IsAlive()) return;

    SceneObject* parent = object._parent;
    _destroyed.push_back(Unlink(object));
    // Listed again, since a callback may have put more objects below in the meantime.
    subtree = Subtree(object, Inactive::Include);
    // Components end first: a flow that resumes because its object died finds its own component dead too.
    for (SceneObject* dead : subtree) {
        dead->_dying = true;
        for (Component* component : ComponentsOf(*dead)) {
            component->_dying = true;
            component->End();
        }
    }
    for (SceneObject* dead : subtree) dead->End();
    TellChildrenChanged(parent);
}

bool SceneGraph::EndFrame() {
    DestroyDoomed();
    // The member is already empty when the old list is freed, so a destructor that adds to
    // _destroyed writes to a fresh list.
    std::exchange(_destroyed, {});
    return std::exchange(_closedScene, false);
}

void SceneGraph::DestroyEverything() {
    // Newest first, so that the services of the first scene outlive their users.
    while (_scenes.size() > 1) CloseScene(*_scenes.back());
    auto& roots = PersistentScene()._roots;
    while (!roots.empty()) Destroy(*roots.back());
    EndFrame();
}

void SceneGraph::TellPause(bool paused) {
    TellActiveComponents([paused](Component& component) { component.OnApplicationPause(paused); });
}

void SceneGraph::TellFocus(bool focused) {
    TellActiveComponents([focused](Component& component) { component.OnApplicationFocus(focused); });
}

void SceneGraph::TellQuit() {
    TellActiveComponents([](Component& component) { component.OnApplicationQuit(); });
}

void SceneGraph::Link(std::shared_ptr<SceneObject> object, SceneObject* parent, Scene& scene) {
    // Both fields come first because Siblings picks the list by them. A child has only _parent
    // set, a root only _scene.
    object->_parent = parent;
    object->_scene = parent ? nullptr : &scene;
    object->Siblings().push_back(object);
    object->MarkPoseStale();
}

std::shared_ptr<SceneObject> SceneGraph::Unlink(SceneObject& object) {
    auto unlinked = Extract(object.Siblings(), object);
    object._parent = nullptr;
    object._scene = nullptr;
    return unlinked;
}

// The walk stops where nothing changed, as activity below depends on it. Activating A, with a
// child B that is active itself and a child C that is not, records A and B and does not enter C's
// subtree.
void SceneGraph::UpdateActivity(SceneObject& object, std::vector<SceneObject*>& changed) {
    const bool active = object._activeSelf && !object._dying && (!object._parent || object._parent->_activeInHierarchy);
    if (std::exchange(object._activeInHierarchy, active) == active) return;
    changed.push_back(&object);
    for (const auto& child : object._children) UpdateActivity(*child, changed);
}

std::vector<SceneObject*> SceneGraph::Subtree(SceneObject& object, Inactive inactive) {
    std::vector<SceneObject*> subtree;
    object.Search(inactive, [&](SceneObject& member) { return subtree.push_back(&member), false; });
    return subtree;
}

// A copy, so callbacks can add or remove components while the caller walks it. One added meanwhile
// is missing here, but AddComponent reconciles it.
std::vector<Component*> SceneGraph::ComponentsOf(const SceneObject& object) {
    std::vector<Component*> components(object._components.size());
    std::ranges::transform(object._components, components.begin(), &std::shared_ptr<Component>::get);
    return components;
}

void SceneGraph::TellActivity(const std::vector<SceneObject*>& changed) {
    if (changed.empty()) return;
    const bool active = changed.front()->_activeInHierarchy;
    for (SceneObject* object : changed) {
        for (Component* component : ComponentsOf(*object)) Reconcile(*component);
        // A callback may have turned the object back. The nested TellActivity has then dealt with
        // its listeners, and the outdated event is skipped.
        if (!object->_listeners || object->_activeInHierarchy != active) continue;
        (active ? object->_listeners->Enabled : object->_listeners->Disabled).OnNext();
    }
}

void SceneGraph::TellActiveComponents(const std::function<void(Component&)>& tell) {
    for (const Ref<Component>& component : Scenes::FindComponents<Component>()) {
        // The test is for _awake, not _running, so disabled components on active objects are told
        // too.
        if (component && component->_awake) Guarded([&] { tell(*component); });
    }
}

void SceneGraph::JoinFrame(Component& component) {
    for (const auto callback : {Component::FixedUpdates, Component::Updates, Component::LateUpdates}) {
        Subscription& entry = component._perFrame[callback];
        if (component.Wants(callback) && !entry.IsActive()) entry = _perFrame[callback].Add(&component);
    }
}

void SceneGraph::StartNewcomers() {
    // A start may enable more.
    for (std::size_t i = 0; i < _newcomers.size(); ++i) {
        Component* component = _newcomers[i].Get();
        if (!component || !component->_running) continue;
        // A component enabled, disabled and enabled again before the frame is queued twice. The
        // first entry starts and joins it; the second finds _started true and its subscriptions
        // active, and adds nothing.
        if (!std::exchange(component->_started, true)) Guarded([&] { component->Start(); });
        if (component->_running) JoinFrame(*component);
    }
    _newcomers.clear();
}

void SceneGraph::RunPerFrame(Component::Callback callback) {
    // The order must match the values of Component::Callback, which index this array as well as
    // _perFrame.
    static constexpr std::array Callbacks{&Component::FixedUpdate, &Component::Update, &Component::LateUpdate};
    StartNewcomers();
    _perFrame[callback].Visit([callback](Component* component) {
        (component->*Callbacks[callback])();
        // A component that no longer wants the callback leaves the list and comes back only
        // through JoinFrame.
        if (!component->Wants(callback)) std::exchange(component->_perFrame[callback], {}).Dispose();
    });
}

void SceneGraph::Destroy(Component& component) {
    if (std::exchange(component._dying, true)) return;
    // With _dying set, Reconcile takes a running component out of the frame and calls OnDisable,
    // ahead of OnDestroy.
    Reconcile(component);
    if (component._awake) Guarded([&] { component.OnDestroy(); });
    _destroyed.push_back(Extract(component._owner->_components, component));
    component.End();
}

void SceneGraph::DestroyDoomed() {
    // Destroying may doom more.
    for (std::size_t i = 0; i < _doomed.size(); ++i) {
        // A copy of the handle, as _doomed may grow and move its elements during the destruction.
        const Ref<Object> doomed = _doomed[i];
        if (const auto object = doomed.As<SceneObject>()) Destroy(*object);
        if (const auto component = doomed.As<Component>()) Destroy(*component);
    }
    _doomed.clear();
}

}  // namespace Engine
