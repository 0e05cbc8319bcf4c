#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/CodeNames.h"
#include "engine/scene/Component.h"

namespace Engine {

class TemplateLibrary;
struct TemplateNode;

/// A loaded tree of objects that can be instantiated, or none. A fault in it throws a `ContentError` that names the
/// file and the node, and leaves nothing in the scene.
class Template {
public:
    Template() = default;
    Template(std::shared_ptr<TemplateLibrary> library, const TemplateNode& top, const std::string& path)
        : _library(std::move(library)), _top(&top), _path(&path) {}

    /// "Overlays/ShopOverlay" is the asset "templates/Overlays/ShopOverlay.json". Throws when there is none.
    static Template Load(std::string_view path);
    /// What code loads by a name of its own.
    static Template Load(const TemplateName& name) { return Load(name.Path()); }
    static bool Exists(std::string_view path);

    explicit operator bool() const { return _top != nullptr; }
    const std::string& Path() const;

    /// A new instance in its authored local pose, awake if it is active. Without a parent it joins the active scene.
    Ref<SceneObject> Instantiate(const Ref<SceneObject>& parent = {}) const;

    /// The same at a place in the world, which it has before it wakes.
    Ref<SceneObject> Instantiate(const Ref<SceneObject>& parent, Vector3 position, Quaternion rotation) const;

    /// A new instance with its fields set that has not woken, and will when it is activated.
    Ref<SceneObject> InstantiateInactive(const Ref<SceneObject>& parent = {}) const;

    /// Instantiates it and gives the component on its top object.
    template <class T, class... Pose>
    Ref<T> Instantiate(const Ref<SceneObject>& parent = {}, Pose... pose) const {
        const Ref<SceneObject> instance = Instantiate(parent, pose...);
        if (Ref<T> component = instance->GetComponent<T>()) return component;
        Reject(*instance, TypeName<T>());
    }

    friend bool operator==(const Template& a, const Template& b) { return a._top == b._top; }

private:
    [[noreturn]] void Reject(SceneObject& instance, std::string_view missingClass) const;

    std::shared_ptr<TemplateLibrary> _library;
    const TemplateNode* _top = nullptr;
    const std::string* _path = nullptr;
};

}  // namespace Engine
