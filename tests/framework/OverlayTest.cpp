/*
 * Checks how overlays open, stack and close, with a minimal overlay loaded from templates in
 * memory. The fixture turns the service's open and close signals into a list of events, so a test
 * can compare the whole order at once. Opening takes one step of the application, which Open makes
 * before it reads the result.
 */
#include <gmock/gmock.h>

#include "engine/scene/Application.h"
#include "engine/scene/templates/TemplateLibrary.h"
#include "framework/overlays/BaseOverlay.h"
#include "framework/overlays/BoreaUiService.h"

namespace Borea {
namespace {

using testing::ElementsAre;

struct NoteOverlay : BaseOverlay<std::string> {
    Task<> RenderAsync(std::string note) override {
        // Gives the tests a way to make rendering fail.
        if (note.empty()) throw ArgumentError("no note");
        Note = note;
        co_return;
    }

    // Signals after the close has ended, when the overlay is already on its way out.
    Task<> CloseThenRewardAsync() {
        co_await CloseAsync();
        Rewarded.OnNext();
    }

    std::string Note;
    Subject<> Rewarded;
};

struct Overlays : testing::Test {
    Overlays() {
        // Both types are registered before the template that names them is instantiated.
        app.Instance<ComponentRegistry>().Add<NoteOverlay, BoreaUiService>();
        ui = Template::Load("Ui").Instantiate<BoreaUiService>();
        ui->OpenListener().Subscribe(ui.Get(), [&] { events.push_back("open"); });
        ui->CloseListener().Subscribe(ui.Get(), [&](const auto& overlay) {
            events.push_back("close " + overlay.template As<NoteOverlay>()->Note);
        });
    }

    Ref<NoteOverlay> Open(const std::string& note, OpenType openType = OpenType::Stack) {
        const auto opening = ui->OpenOverlayAsync<NoteOverlay>(note, openType);
        app.Step();
        // Reading the result also brings out the error of a failed opening, which the throw checks
        // rely on.
        return opening.Result();
    }

    // Declared above the service reference, so the application is built before it and outlives it.
    Application app{std::make_shared<MemoryAssets>(
        MemoryAssets::Contents{{"templates/Ui.json", R"({"BoreaUiService": {"defaultParent": "."}})"},
                               {"templates/Overlays/NoteOverlay.json", R"({"NoteOverlay": {"content": "."}})"}})};
    Ref<BoreaUiService> ui;
    std::vector<std::string> events;
};

TEST_F(Overlays, ASingleOneClosesTheStackInOrderBeforeItOpens) {
    Open("a");
    EXPECT_EQ(Open("b")->Owner().SiblingIndex(), 1);
    // The third overlay closes both others from the bottom up and opens last, so one child remains
    // under the service.
    const auto single = Open("c", OpenType::Single);
    EXPECT_THAT(events, ElementsAre("open", "open", "close a", "close b", "open"));
    EXPECT_EQ(single->Owner().Path(), "Ui/NoteOverlay.Instance.2");
    EXPECT_EQ(ui->Owner().ChildCount(), 1);

    EXPECT_THROW(Open("d", OpenType::Queue), NotSupportedError);
    EXPECT_THROW(Open(""), ArgumentError);
    // One of the two refused openings stays listed beside "c".
    EXPECT_EQ(ui->Overlays().size(), 2u);
}

TEST_F(Overlays, ClosingHappensOnceAndWhatFollowsItStillReachesSubscribers) {
    const auto overlay = Open("a");
    // The listener closes the overlay again from within its own closing, which must neither loop
    // nor report a second close.
    overlay->CloseListener().Subscribe(overlay.Get(), [&] { return overlay->CloseAsync(); });
    overlay->Rewarded.Subscribe(overlay.Get(), [&] { events.push_back("reward"); });

    overlay->CloseThenRewardAsync().Forget();
    overlay->CloseAsync().Forget();
    app.Step();
    Open("b");
    // Together with the listener this is the fourth request to close the same overlay, yet "close
    // a" appears once. The reward still arrives, although its subscription is bound to the overlay
    // that closed.
    ui->CloseAsync(overlay).Forget();
    EXPECT_THAT(events, ElementsAre("open", "close a", "reward", "open"));
}

}  // namespace
}  // namespace Borea
