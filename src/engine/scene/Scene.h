#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/Task.h"
#include "engine/scene/Component.h"

namespace Engine {

/// A named set of root objects that load and unload together. Its handle dies when it is unloaded.
class Scene final : public Object {
public:
    explicit Scene(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    std::vector<Ref<SceneObject>> Roots() const;

private:
    friend class SceneGraph;

    std::string _name;
    std::vector<std::shared_ptr<SceneObject>> _roots;
};

/// The scene "Core" is the template "Scenes/Core": the children of its top node become the scene's roots.
namespace Scenes {

/// Adds the scene to the loaded ones and wakes it. The first one loaded becomes the active one.
Ref<Scene> Load(const std::string& name);

/// The same over two frames, with its progress from 0 to 1.
Task<Ref<Scene>> LoadAsync(std::string name, std::function<void(float)> progress = {});

/// Destroys the scene's objects on the next frame. A dead handle is fine.
Task<> UnloadAsync(Ref<Scene> scene);

/// In order of loading.
std::vector<Ref<Scene>> Loaded();

/// Where objects without a parent are made.
Ref<Scene> Active();
void SetActive(const Ref<Scene>& scene);

/// Visits every object of every scene until the visitor says true.
bool Search(Inactive inactive, const std::function<bool(SceneObject&)>& visitor);

/// Every component of a class or interface, in any scene.
template <class T>
std::vector<Ref<T>> FindComponents(Inactive inactive = Inactive::Skip) {
    std::vector<Ref<T>> found;
    Search(inactive, [&](SceneObject& object) {
        for (const Ref<T>& component : object.GetComponents<T>()) found.push_back(component);
        return false;
    });
    return found;
}

}  // namespace Scenes
}  // namespace Engine
