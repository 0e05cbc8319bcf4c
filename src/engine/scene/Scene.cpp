/*
 * Opens scenes from templates and passes the other requests to the current SceneGraph, which keeps
 * the loaded scenes.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/SceneGraph.h"
#include "engine/scene/Waits.h"
#include "engine/scene/templates/Template.h"

namespace Engine {
namespace {

Template TemplateOfScene(const std::string& name) {
    return Template::Load("Scenes/" + name);
}

}  // namespace

std::vector<Ref<SceneObject>> Scene::Roots() const {
    std::vector<Ref<SceneObject>> roots;
    for (const auto& root : _roots) roots.emplace_back(*root);
    return roots;
}

Ref<Scene> Scenes::Load(const std::string& name) {
    // Built inactive, so the scene is opened with its top object before that object is switched
    // on.
    const Ref<SceneObject> top = TemplateOfScene(name).InstantiateInactive();
    return SceneGraph::Current().OpenScene(name, *top);
}

// The name is taken by value because the coroutine goes on after the caller's string may be gone.
// Progress reports 0 and 0.9 only; completion is the task's own result.
Task<Ref<Scene>> Scenes::LoadAsync(std::string name, std::function<void(float)> progress) {
    if (progress) progress(0);
    co_await NextFrame();
    // Read now and built on the next frame, so that the loading screen is drawn in between.
    TemplateOfScene(name);
    if (progress) progress(0.9f);
    co_await NextFrame();
    co_return Load(name);
}

Task<> Scenes::UnloadAsync(Ref<Scene> scene) {
    co_await NextFrame();
    // Tested after the wait, since the scene may have been destroyed meanwhile.
    if (scene) SceneGraph::Current().CloseScene(*scene);
}

std::vector<Ref<Scene>> Scenes::Loaded() {
    return SceneGraph::Current().LoadedScenes();
}

Ref<Scene> Scenes::Active() {
    return SceneGraph::Current().ActiveScene();
}

void Scenes::SetActive(const Ref<Scene>& scene) {
    // Unlike unloading, this throws on an unset or destroyed handle.
    SceneGraph::Current().SetActiveScene(*scene);
}

bool Scenes::Search(Inactive inactive, const std::function<bool(SceneObject&)>& visitor) {
    return SceneGraph::Current().Search(inactive, visitor);
}

}  // namespace Engine
