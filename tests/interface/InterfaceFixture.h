#pragma once

#include <gmock/gmock.h>

#include "engine/platform/Files.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Application.h"
#include "engine/scene/Assets.h"
#include "engine/scene/templates/TemplateLibrary.h"
#include "engine/ui/RectTransform.h"
#include "support/ConsoleCapture.h"
#include "support/InterfaceDriver.h"

namespace Engine {

/// The engine over the cooked kit, without GL and without the game.
class InterfaceFixture : public testing::Test, public Borea::InterfaceDriver {
protected:
    ~InterfaceFixture() override { EXPECT_THAT(_console.Errors, testing::IsEmpty()); }

    void Step(int frames = 1) override {
        for (int frame = 0; frame < frames; ++frame) _app.Step();
    }

    /// Instantiates a template that may use the kit, and lets a frame pass.
    Ref<SceneObject> Show(std::string json) {
        const auto files = std::make_shared<MemoryAssets>(MemoryAssets::Contents{{"templates/Test.json", json}});
        const auto kit = std::make_shared<TemplateLibrary>(std::make_shared<FolderAssets>(Files::AssetFolder()));
        const Ref<SceneObject> top = std::make_shared<TemplateLibrary>(files, kit)->Load("Test").Instantiate();
        Step();
        return top;
    }

    Ref<SceneObject> ShowOnCanvas(const std::string& children) {
        return Show(R"({"Canvas": {}, "children": [)" + children + "]}");
    }

    template <class T = RectTransform>
    static T& Get(std::string_view path) {
        return *FindAll(path).at(0)->GetComponent<T>();
    }

    /// In pixels of the 540x960 screen, where a canvas unit is half of one.
    static Rect PixelsOf(std::string_view path) { return Get(path).WorldRect(); }

    Screen& Display() { return _app.Instance<Screen>(); }
    Input& Hands() { return _app.Instance<Input>(); }

private:
    Application _app{std::make_shared<FolderAssets>(Files::AssetFolder())};
    ConsoleCapture _console;
};

MATCHER_P(IsAbout, expected, "") {
    *result_listener << fmt::format("which is {} {} {} {}", arg.X, arg.Y, arg.Width, arg.Height);
    return Distance(arg.Min(), expected.Min()) < 0.05f && Distance(arg.Max(), expected.Max()) < 0.05f;
}

}  // namespace Engine
