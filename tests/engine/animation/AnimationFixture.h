/*
 * Runs an animation on a small scene held in memory: a test passes the animation text and the
 * template to Spawn, moves time on with Run, then reads positions with At and events with Heard.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/EngineComponents.h"
#include "engine/animation/AnimationEvents.h"
#include "engine/scene/Application.h"
#include "engine/scene/Assets.h"
#include "engine/scene/templates/ComponentRegistry.h"
#include "engine/scene/templates/Template.h"

namespace Engine {

/// Notes the events it hears.
struct Ear : Component, IAnimationEventListener {
    void OnAnimationEvent(std::string_view name) override { Heard.emplace_back(name); }
    std::vector<std::string> Heard;
};

/// One animation file, "T", and one template that uses it.
class AnimationFixture : public testing::Test {
protected:
    // Templates name their components, so the types must be registered before Spawn instantiates
    // one.
    AnimationFixture() {
        RegisterEngineComponents(_app.Instance<ComponentRegistry>());
        _app.Instance<ComponentRegistry>().Add<Ear>();
    }

    void Spawn(std::string animations, std::string json) {
        _files->Add("animations/T.anim", std::move(animations));
        _files->Add("templates/T.json", std::move(json));
        _top = Template::Load("T").Instantiate();
    }

    /// In frames of an eighth of a second.
    void Run(double seconds) {
        // An eighth is exact in binary, so times add up without error and tests can compare
        // positions for equality.
        for (int frame = 0; frame < RoundToInt(seconds * 8); ++frame) _app.Step(0.125);
    }

    Vector3 At(std::string_view path) const { return _top->Find(path)->LocalPosition(); }
    const std::vector<std::string>& Heard() const { return _top->GetComponent<Ear>()->Heard; }

    std::shared_ptr<MemoryAssets> _files = std::make_shared<MemoryAssets>();
    // Built from _files, which must therefore be declared before it.
    Application _app{_files};
    Ref<SceneObject> _top;
};

}  // namespace Engine
