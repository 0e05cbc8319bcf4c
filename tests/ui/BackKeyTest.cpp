/*
 * Presses Escape in a running Game and checks which overlays go and which stay. The helpers ask
 * IUiService for its list of open overlays, so a test sees both whether a given type is open and
 * how many are. Opening is asynchronous: Open drives the game until the task completes and lets
 * the reveal play, and only then is the key pressed. Screens are stacked on one another, so
 * closing one too many shows up in the count.
 */
#include <gmock/gmock.h>

#include "commerce/shop/ShopOverlay.h"
#include "engine/scene/Scene.h"
#include "framework/ads/Placements.h"
#include "framework/overlays/IUiService.h"
#include "framework/scenes/SystemAlertOverlay.h"
#include "model/user/IUserService.h"
#include "scene/core/CoreBehaviour.h"
#include "support/Game.h"
#include "support/PlayedStore.h"
#include "support/Tuning.h"
#include "ui/alerts/BlockingLoadingOverlay.h"
#include "ui/alerts/ComingSoonOverlay.h"
#include "ui/developer/DeveloperSettingsOverlay.h"
#include "ui/developer/PasswordOverlay.h"
#include "ui/overlays/FreeCollectableOverlay.h"
#include "ui/overlays/NotEnoughCollectablesOverlay.h"
#include "ui/overlays/RewardOverlay.h"
#include "ui/overlays/SkipTimeOverlay.h"
#include "ui/settings/LanguageOverlay.h"
#include "ui/settings/SettingsOverlay.h"

// On the desktop Escape is the phone's back button.

namespace Borea {
namespace {

using enum CollectableType;
using Engine::Key;

std::size_t OpenCount(const Game& game) {
    return game.Resolve<IUiService>().Overlays().size();
}

template <class Overlay>
bool IsOpen(const Game& game) {
    for (const auto& overlay : game.Resolve<IUiService>().Overlays()) {
        if (overlay.As<Overlay>()) return true;
    }
    return false;
}

// The game has to be stepped for the task to get on, so the wait runs it until the opening
// completes, with a limit of 10. OpenType::Stack keeps what is already open underneath, and reveal
// is the time given to the appearance before the next input.
template <class Overlay>
void Open(Game& game, typename Overlay::Args args, double reveal = 1) {
    const auto opening = game.Resolve<IUiService>().OpenOverlayAsync<Overlay>(std::move(args), OpenType::Stack);
    game.WaitUntil([&] { return opening.IsCompleted(); }, 10);
    game.Wait(reveal);
}

/// Opens the screen over whatever is open, presses Escape and sees that it went as its close button takes it.
template <class Overlay>
void ExpectBackCloses(Game& game, const char* name, typename Overlay::Args args, double reveal = 1) {
    const std::size_t before = OpenCount(game);
    Open<Overlay>(game, std::move(args), reveal);
    // A fatal failure leaves only this helper, so the calling test goes on with its next screen.
    ASSERT_TRUE(IsOpen<Overlay>(game)) << name;
    game.PressKey(Key::Escape);
    game.Wait(0.5);
    EXPECT_FALSE(IsOpen<Overlay>(game)) << name << " stays open";
    EXPECT_EQ(OpenCount(game), before) << name << ": what was behind it stays";
}

TEST(BackKey, ClosesTheScreenInFrontAsItsCloseButtonDoes) {
    Game game;
    const List<Collectable> missing{Collectable::Of(Plank, 30), Collectable::Of(Nail, 12)};
    ExpectBackCloses<NotEnoughCollectablesOverlay>(game, "not enough", {PlayedStore(), LocalityType::Home, missing});
    // Two hours are left on this timer, far more than the second and a half of waiting, so it
    // cannot run out and close the screen in place of Escape.
    ExpectBackCloses<SkipTimeOverlay>(game, "skip time", {DateTime::Now(), 7200, 600, {}, Share(SkipTimeReward{})});
    const auto gift = Share(
        FreeCollectable{.Collectable = Collectable::Of(Energy, 5), .CollectableHard = Collectable::Of(Energy, 20)});
    ExpectBackCloses<FreeCollectableOverlay>(game, "free collectable", {gift, Share(AddCollectablesReward{})});
    ExpectBackCloses<ComingSoonOverlay>(game, "coming soon", {});
    ExpectBackCloses<ShopOverlay>(game, "shop",
                                  {PlayedStore(), None, ShopSourceType::HardClicked, ShopOpenType::Forced});
    // The reward's close button comes once the reward has been shown.
    ExpectBackCloses<RewardOverlay>(game, "reward", {Collectable::Of(Wood, 2), false}, 3);

    // One at a time, the one in front first.
    game.Tap("Settings");
    game.Wait(0.5);
    // Here the count before is 1, the settings, and must be 1 again after Escape.
    ExpectBackCloses<LanguageOverlay>(game, "language over the settings", {});
    EXPECT_TRUE(IsOpen<SettingsOverlay>(game));
    game.PressKey(Key::Escape);
    game.Wait(0.5);
    EXPECT_EQ(OpenCount(game), 0u);
}

TEST(BackKey, LeavesATextFieldFirstAndThenTheDeveloperScreens) {
    Game game{Tuned(R"({"params": {"default": {"SettingsSubwayEnabled": true, "SettingsSubway": "Birch7"}}})")};
    game.Tap("Settings");
    game.Wait(0.3);
    for (int tap = 0; tap < 13; ++tap) {
        game.Tap("SettingsOverlay/Header");
        game.Wait(0.3);
    }
    ASSERT_TRUE(IsOpen<PasswordOverlay>(game));
    game.Tap("PasswordOverlay/Code");
    // The text stops short of the tuned Birch7, so the screen is still waiting for input when
    // Escape comes.
    game.Type("Birch");
    game.PressKey(Key::Escape);
    game.Wait(0.3);
    EXPECT_TRUE(IsOpen<PasswordOverlay>(game)) << "the first Escape only leaves the field";
    game.PressKey(Key::Escape);
    game.Wait(0.3);
    EXPECT_FALSE(IsOpen<PasswordOverlay>(game));

    Open<DeveloperSettingsOverlay>(game, PlayedStore(), 0.5);
    game.PressKey(Key::Escape);
    game.Wait(0.5);
    EXPECT_FALSE(IsOpen<DeveloperSettingsOverlay>(game));
}

TEST(BackKey, SkipsTheComic) {
    Game game{{.ShowsOpening = true}};
    game.Wait(1);
    // Without an overlay open at this point the count of 0 below would prove nothing.
    ASSERT_EQ(OpenCount(game), 1u);
    game.PressKey(Key::Escape);
    game.Wait(0.5);
    EXPECT_EQ(OpenCount(game), 0u);
    // Skipping by key must also leave its mark in the user's properties, not just clear the
    // screen.
    EXPECT_TRUE(game.Resolve<IUserService>().Latest()->Properties<Properties>()->ComicViewed);
}

TEST(BackKey, DoesNothingInTheWorldOrOnAScreenWithNoWayOut) {
    Game game;
    const Vector3 standing = game.Player()->Position();
    game.PressKey(Key::Escape);
    game.Wait(1);
    EXPECT_EQ(OpenCount(game), 0u);
    EXPECT_TRUE(game.IsRunning());
    EXPECT_LT(Distance(game.Player()->Position(), standing), 0.01f);

    Open<BlockingLoadingOverlay>(game, {});
    // The alert lies over the loading screen and neither may react: Escape must not pass through
    // the one in front to close the one behind.
    Open<SystemAlertOverlay>(game, {AlertRenderType::Update, nullptr, "1.0.0"});
    game.PressKey(Key::Escape);
    game.Wait(0.5);
    EXPECT_TRUE(IsOpen<SystemAlertOverlay>(game));
    EXPECT_TRUE(IsOpen<BlockingLoadingOverlay>(game));
    EXPECT_TRUE(game.IsRunning());
}

}  // namespace
}  // namespace Borea
