#pragma once

#include <gmock/gmock.h>

#include "engine/scene/Application.h"
#include "engine/scene/Assets.h"
#include "engine/scene/templates/TemplateLibrary.h"

namespace Engine {

/// An engine into which tests put objects written as templates.
struct Playground : testing::Test {
    Ref<SceneObject> Spawn(const std::string& name, std::string json) {
        files->Add(TemplateLibrary::FileOf(name), std::move(json));
        return Template::Load(name).Instantiate();
    }

    template <class T>
    Ref<T> Spawn(const std::string& name, std::string json) {
        return Spawn(name, std::move(json))->GetComponent<T>();
    }

    void SpawnFloor() { Spawn("Floor", R"({"position": [0, -0.5, 0], "BoxCollider": {"size": [100, 1, 100]}})"); }

    /// Does something before each of so many frames.
    void Run(int frames, const std::function<void()>& eachFrame = [] {}) {
        for (int i = 0; i < frames; ++i) {
            eachFrame();
            app.Step();
        }
    }

    std::shared_ptr<MemoryAssets> files = std::make_shared<MemoryAssets>();
    Application app{files};
};

}  // namespace Engine
