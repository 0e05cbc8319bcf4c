#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "base/CallbackList.h"
#include "engine/scene/Scene.h"

namespace Engine {

/// Owns the scenes and runs the life cycle of their objects. Only engine/scene uses it.
/// Any callback may change the hierarchy, so each step first lists whom to tell and then checks that they still apply.
/// The pointers in those lists stay good because destroyed objects are kept until the frame ends.
class SceneGraph {
public:
    SceneGraph();

    static SceneGraph& Current();
    static std::vector<std::shared_ptr<SceneObject>>& RootsOf(Scene& scene) { return scene._roots; }
    static void TellChildrenChanged(SceneObject* parent);

    /// Makes a scene of the children of an inactive object, which is used up.
    Scene& OpenScene(std::string name, SceneObject& top);
    void CloseScene(Scene& scene);
    std::vector<Ref<Scene>> LoadedScenes() const;
    Scene& PersistentScene() const { return *_scenes.front(); }
    Scene& ActiveScene() const { return _active ? *_active : PersistentScene(); }
    void SetActiveScene(Scene& scene) { _active = scene; }
    bool Search(Inactive inactive, const std::function<bool(SceneObject&)>& visitor) const;

    /// A new inactive object.
    SceneObject& Create(SceneObject* parent);
    /// Puts the object under the parent, or without one among the scene's roots.
    void Move(SceneObject& object, SceneObject* parent, Scene& scene);

    /// Brings the activity of the object and its descendants up to date, with all callbacks.
    void RefreshActivity(SceneObject& object);
    /// Wakes, enables or disables the component as its state now demands.
    void Reconcile(Component& component);

    void Destroy(SceneObject& object);
    void DestroyAtFrameEnd(Object& object) { _doomed.emplace_back(object); }
    /// True when the objects of a scene closed in this frame are gone with it.
    bool EndFrame();
    void DestroyEverything();

    void TellPause(bool paused);
    void TellFocus(bool focused);
    void TellQuit();

private:
    static void Link(std::shared_ptr<SceneObject> object, SceneObject* parent, Scene& scene);
    static std::shared_ptr<SceneObject> Unlink(SceneObject& object);
    static void UpdateActivity(SceneObject& object, std::vector<SceneObject*>& changed);
    static std::vector<SceneObject*> Subtree(SceneObject& object, Inactive inactive);
    static std::vector<Component*> ComponentsOf(const SceneObject& object);

    void TellActivity(const std::vector<SceneObject*>& changed);
    void TellActiveComponents(const std::function<void(Component&)>& tell);
    void JoinFrame(Component& component);
    void StartNewcomers();
    void RunPerFrame(Component::Callback callback);
    void Destroy(Component& component);
    void DestroyDoomed();

    /// The first is the one that is never unloaded.
    std::vector<std::shared_ptr<Scene>> _scenes;
    Ref<Scene> _active;
    std::vector<Ref<Component>> _newcomers;
    std::array<CallbackList<Component*>, 3> _perFrame;
    std::vector<Ref<Object>> _doomed;
    std::vector<std::shared_ptr<Object>> _destroyed;
    bool _closedScene = false;
};

}  // namespace Engine
