/*
 * Drives a scene change from start to end and checks the order of its steps. The loader, the
 * loading renderer and the scene entry write to one shared log, which also tells the scenes loaded
 * at that moment. The fixture starts in Root, opens Core through the service and steps the
 * application by hand, since the tasks advance with its frames.
 */
#include <gmock/gmock.h>

#include "engine/scene/Application.h"
#include "engine/scene/Assets.h"
#include "engine/scene/templates/ComponentRegistry.h"
#include "framework/scenes/AsyncScenesService.h"
#include "framework/scenes/SceneReferences.h"

namespace Borea {
namespace {

using testing::ElementsAre;

struct Steps : std::vector<std::string> {};

/// Notes the step with the scenes that are loaded at that moment, the active one starred.
void Note(std::string step) {
    // For example, the step "after" with Root active and Core also loaded becomes "after *Root
    // Core".
    for (const Ref<Scene>& scene : Scenes::Loaded()) step += (scene == Scenes::Active() ? " *" : " ") + scene->Name();
    App().Instance<Steps>().push_back(step);
}

struct Entry final : Component, ISceneEntry<int> {
    Task<> RenderAsync(int argument) override { co_return Note("entry " + std::to_string(argument)); }
};

struct Renderer final : ILoadingRenderer {
    void Enable(const ISceneReference*) override { Note("show"); }
    void Disable(const ISceneReference*) override { Note("hide"); }
    void Report(const FluentProgress&) override {}
};

struct Loader final : ISceneLoader {
    const ISceneReference& Scene() const override { return DefaultCoreRef; }
    Task<> OnBeforeLoadAsync(ILoadingRenderer*) override { co_return Note("before"); }
    Task<> OnAfterLoadAsync(Ref<Engine::Scene>, ILoadingRenderer*) override {
        co_return Fails ? throw Error("hook") : Note("after");
    }

    bool Fails = false;
};

struct SceneChanges : testing::Test {
    SceneChanges() {
        app.Instance<ComponentRegistry>().Add<Entry>();
        Scenes::Load("Root");
    }

    /// The failure's message, if there is one.
    std::string Finish(const Task<>& task) {
        // Ten frames must be enough for a whole change; a task that hangs fails the check below
        // instead of blocking the test.
        for (int frame = 0; frame < 10; ++frame) app.Step();
        EXPECT_TRUE(task.IsCompleted());
        return task.Failure() ? MessageOf(task.Failure()) : "";
    }

    // Both children of Core carry an Entry, yet a change runs one of them: the expected log has a
    // single "entry 1".
    Application app{std::make_shared<MemoryAssets>(MemoryAssets::Contents{
        {"templates/Scenes/Root.json", "{}"},
        {"templates/Scenes/Core.json",
         R"({"children": [{"name": "Other", "Entry": {}}, {"name": "Behaviours", "Entry": {}}]})"}})};
    Renderer renderer;
    std::shared_ptr<Loader> loader = std::make_shared<Loader>();
    AsyncScenesService scenes{{{loader}}, &renderer};
};

TEST_F(SceneChanges, AnOpeningGoesThroughItsStepsAndDropsAnotherMeanwhile) {
    const Task<> opening = scenes.OpenAsync<Loader>(1);
    // Made while the first is under way, this call ends at once and does nothing: no step with
    // argument 2 reaches the log.
    EXPECT_TRUE(scenes.OpenAsync<Loader>(2).IsCompleted());
    EXPECT_EQ(Finish(opening), "");
    EXPECT_THAT(app.Instance<Steps>(),
                ElementsAre("show *Root", "before *Root", "after *Root Core", "entry 1 *Core", "hide *Core"));
}

TEST_F(SceneChanges, AFailureBeforeTheEntryLocksUntilItIsUndone) {
    loader->Fails = true;
    EXPECT_EQ(Finish(scenes.OpenAsync<Loader>(1)), "hook");
    EXPECT_TRUE(scenes.IsLocked());
    Finish(scenes.RecoverAsync(nullptr));
    EXPECT_EQ(app.Instance<Steps>().back(), "hide *Root");

    // Renderer is no registered loader, so the lookup itself fails, and that too leaves the
    // service locked.
    EXPECT_EQ(Finish(scenes.OpenAsync<Renderer>()), "can't find scene loader for TLoader");
    EXPECT_TRUE(scenes.IsLocked());
}

TEST_F(SceneChanges, AMissingEntryFailsWithoutLocking) {
    // Entry takes an int, so neither a missing argument nor a double finds it; the two cases
    // differ in their message.
    EXPECT_EQ(Finish(scenes.OpenAsync<Loader>()), "can't find scene entry Core");
    EXPECT_EQ(Finish(scenes.OpenAsync<Loader>(0.5)), "can't find scene entry for Core");
    EXPECT_FALSE(scenes.IsLocked());
}

}  // namespace
}  // namespace Borea
