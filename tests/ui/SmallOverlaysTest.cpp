/*
 * Opens small overlays through the UI service and checks that the waiting screen holds back taps
 * on what is below it, and that the alert shortens a long message by whole characters.
 */
#include <gmock/gmock.h>

#include "framework/overlays/IUiService.h"
#include "framework/scenes/SystemAlertOverlay.h"
#include "support/Game.h"
#include "ui/alerts/BlockingLoadingOverlay.h"
#include "ui/alerts/ComingSoonOverlay.h"

namespace Borea {
namespace {

using testing::EndsWith;

TEST(SmallOverlays, TheWaitingScreenBlocksWhatIsBelowUntilItsOpenerClosesIt) {
    Game game;
    auto& ui = game.Resolve<IUiService>();
    ui.OpenOverlayAsync<ComingSoonOverlay>().Forget();
    // Opened second, so it lies above the other screen. The task is kept because its result is the
    // overlay that the opener has to close.
    const auto waiting = ui.OpenOverlayAsync<BlockingLoadingOverlay>();
    game.Wait(0.5);
    EXPECT_FALSE(game.CanTap("ComingSoonOverlay/Close"));

    waiting.Result()->CloseAsync().Forget();
    game.Step();
    game.Tap("ComingSoonOverlay/Close");
    EXPECT_FALSE(game.IsVisible("ComingSoonOverlay"));
}

TEST(SmallOverlays, TheAlertCutsAMessageBetweenCharacters) {
    const auto repeated = [](int count) { return EncodeUtf8(std::u32string(count, U'ж')); };
    const std::pair<std::string, std::string> cases[] = {{"", "Unknown error"}, {repeated(100), repeated(64)}};
    Game game;
    for (const auto& [message, shown] : cases) {
        const SystemAlertOverlayContext alert{AlertRenderType::Exception, std::make_exception_ptr(IoError(message)),
                                              "V"};
        game.Resolve<IUiService>().OpenOverlayAsync<SystemAlertOverlay>(alert, OpenType::Single).Forget();
        game.Wait(0.5);
        EXPECT_THAT(game.TextOf("SystemAlertOverlay/Message"), EndsWith("\n\nIoError: " + shown + "...\n\nV"));
    }
}

}  // namespace
}  // namespace Borea
