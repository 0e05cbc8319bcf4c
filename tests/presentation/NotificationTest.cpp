/*
 * Checks that notifications are shown one at a time, in order, and not during a cutscene. The
 * service is given its views by SetViews; each test queues plain numbers for a view and calls
 * TryShowNotification, and the view records what reached it. The view comes from a template in
 * memory whose short animation decides how long a notification occupies the screen.
 */
#include <gmock/gmock.h>

#include "engine/scene/Application.h"
#include "engine/scene/Assets.h"
#include "engine/scene/templates/ComponentRegistry.h"
#include "framework/logger/EngineLoggerService.h"
#include "framework/overlays/BoreaUiService.h"
#include "presentation/cutscenes/ICutscenesService.h"
#include "presentation/notifications/NotificationService.h"
#include "support/ConsoleCapture.h"

namespace Borea {
namespace {

using testing::ElementsAre, testing::IsEmpty, testing::StartsWith;

struct NewsView final : NotificationView {
    // The cast throws if the data is not an int, so a notification handed to the wrong view cannot
    // pass unnoticed.
    void SetData(const std::any& data) override { Shown.push_back(std::any_cast<int>(data)); }
    void OnButtonClick() override {}

    std::vector<int> Shown;
};

// Only the playing state can be controlled. The other properties throw, so a service that began to
// rely on them would fail loudly.
struct Cutscenes final : ICutscenesService {
    const ReactiveProperty<bool>& PlayingProperty() const override { return Playing; }
    const ReactiveProperty<std::string>& PlayedProperty() const override { throw NotSupportedError("unused"); }
    const ReactiveProperty<Ref<Camera>>& CameraProperty() const override { throw NotSupportedError("unused"); }
    void ApplyRenderContext(Shared<RenderServiceContext>) override {}
    Task<> PlayAsync(std::string, bool) override { return {}; }
    Task<> PlayIntroduceAsync(BuildingType) override { return {}; }

    ReactiveProperty<bool> Playing;
};

// The Show trigger plays a clip of length 1, after which the animator returns to its base state;
// the tests count on that return to free the view.
constexpr auto Animations = R"(
clip Shown 1
  . y 0 1
animator News
  trigger Show
  state Hidden none
  state Shown on=Show then=base
)";

struct Notifications : testing::Test {
    // The type has to be registered before the template is instantiated, because the JSON refers
    // to it by name.
    Notifications() { app.Instance<ComponentRegistry>().Add<NewsView>(); }

    Ref<NewsView> NewView() {
        const auto view = Template::Load("News").Instantiate<NewsView>();
        service.SetViews({view});
        return view;
    }

    Application app{std::make_shared<MemoryAssets>(MemoryAssets::Contents{
        {"animations/Test.anim", Animations},
        {"templates/News.json",
         R"({"Button": {}, "Animator": {"controller": "Test/News"}, "NewsView": {"animator": ".", "button": "."}})"}})};
    ConsoleCapture console;
    EngineLoggerService logger;
    BoreaUiService ui;
    Cutscenes cutscenes;
    // Declared last and so destroyed first, while the logger, the interface and the cutscenes it
    // refers to still exist.
    NotificationService service{logger, ui, cutscenes};
};

TEST_F(Notifications, WaitForCutscenesAndForEachOther) {
    // Without a matching view the request is dropped with a warning and not kept: 0 never appears
    // in the lists below.
    service.TryEnqueueNotification<NewsView>(0);
    EXPECT_THAT(console.Warnings, ElementsAre(StartsWith("No game notification with T=NewsView")));

    const auto view = NewView();
    service.TryEnqueueNotification<NewsView>(1);
    service.TryEnqueueNotification<NewsView>(2);
    cutscenes.Playing.SetValue(true);
    service.TryShowNotification();
    // The cutscene holds the queue back but does not empty it, as 1 and 2 are both shown later.
    EXPECT_THAT(view->Shown, IsEmpty());

    cutscenes.Playing.SetValue(false);
    service.TryShowNotification();
    // The second call comes while 1 is still on screen, so it must leave 2 in the queue.
    service.TryShowNotification();
    EXPECT_THAT(view->Shown, ElementsAre(1));

    // Enough frames for the clip to run out and the view to become free again.
    for (int frame = 0; frame < 90; ++frame) app.Step();
    service.TryShowNotification();
    EXPECT_THAT(view->Shown, ElementsAre(1, 2));
}

TEST_F(Notifications, ThoseOfADestroyedViewAreSkipped) {
    const auto old = NewView();
    service.TryEnqueueNotification<NewsView>(1);
    old->Owner().DestroyImmediate();
    const auto view = NewView();
    service.TryEnqueueNotification<NewsView>(2);
    // A single call has to step over the entry of the destroyed view and show the next one, so a
    // dead entry neither blocks the queue nor uses up the call.
    service.TryShowNotification();
    EXPECT_THAT(view->Shown, ElementsAre(2));
}

}  // namespace
}  // namespace Borea
