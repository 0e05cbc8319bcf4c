#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/Problems.h"
#include "content/Project.h"
#include "engine/scene/Application.h"
#include "engine/scene/Component.h"

namespace Tools {

/// Every template, built asleep by the game's own readers, in an application that runs for as long as this lives.
class Templates {
public:
    struct Instance {
        /// "content/templates/Overlays/ShopOverlay.json".
        std::string File;
        Engine::Ref<Engine::SceneObject> Top;
    };

    /// A template that cannot be built is a problem, and is left out.
    Templates(const Project& project, Problems& problems);

    const std::vector<Instance>& All() const { return _instances; }

    /// Calls `visit(file, component)` for each component of a class or interface, in every template.
    template <class T>
    void ForEach(auto visit) const {
        for (const auto& [file, top] : _instances) {
            for (const auto& component : top->template GetComponentsInChildren<T>(Engine::Inactive::Include)) {
                visit(file, *component);
            }
        }
    }

private:
    Engine::Application _app;
    std::vector<Instance> _instances;
};

}  // namespace Tools
