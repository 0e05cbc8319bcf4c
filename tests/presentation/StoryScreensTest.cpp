/*
 * Drives the comic, the dialog and the hunger lesson by taps and by waiting, and checks that each
 * ends properly however it is left. Every screen is closed by its button and also destroyed
 * outright, since both ways must leave the same state behind: no overlay, and the HUD, the comic's
 * flag or the callback settled. The helpers read the user's properties and the open overlays
 * afresh from the services on each call.
 */
#include <gmock/gmock.h>

#include "base/Sequences.h"
#include "engine/ui/Image.h"
#include "framework/audio/IMultiChannelAudioService.h"
#include "framework/overlays/IUiService.h"
#include "model/user/IUserService.h"
#include "presentation/audio/InGameAudioConfig.h"
#include "presentation/cutscenes/ICutscenesService.h"
#include "presentation/story/DialogOverlay.h"
#include "presentation/story/HungerTutorialOverlay.h"
#include "support/Game.h"

namespace Borea {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

Shared<Properties> PropsOf(const Game& game) {
    return game.Resolve<IUserService>().Latest()->Properties<Properties>();
}

std::vector<Ref<IOverlayBase>> OverlaysOf(const Game& game) {
    return game.Resolve<IUiService>().Overlays();
}

void ExpectComicFinished(const Game& game) {
    auto& audio = game.Resolve<IMultiChannelAudioService>();
    EXPECT_TRUE(PropsOf(game)->ComicViewed);
    EXPECT_TRUE(audio.Active(AudioTrackType::AmbientWind));
    // Home's music is looked up in the audio config, so the check follows whatever track is set
    // there.
    EXPECT_TRUE(audio.Active(audio.InGameAudioConfig().World().GetMusicTrack(LocalityType::Home)));
    EXPECT_THAT(OverlaysOf(game), IsEmpty());
}

TEST(Comic, IsReadPageByPageAndLeadsIntoTheIntroOnce) {
    Game game{{.ShowsOpening = true}};
    for (const char* lastWords : {"HelpDad", "Breeze", "Match"}) {
        // Checked right at the start of a page, also straight after the previous tap: Next must be
        // out of reach until the page has played.
        EXPECT_FALSE(game.CanTap("Next"));
        game.WaitUntil([&] { return game.CanTap("Next"); });
        EXPECT_TRUE(game.IsVisible(lastWords));
        EXPECT_THAT(game.TextFaults(), IsEmpty());
        EXPECT_FALSE(PropsOf(game)->ComicViewed);
        game.Tap("Next");
    }
    ExpectComicFinished(game);
    // The intro starts some time after the comic closes. ElementsAre then demands exactly one
    // entry, so a second play recorded by that moment would fail.
    game.WaitUntil([&] { return !PropsOf(game)->PlayedCutscenes.empty(); });
    EXPECT_THAT(PropsOf(game)->PlayedCutscenes.Items(), ElementsAre("intro"));

    game.Restart();
    game.Wait(1);
    EXPECT_FALSE(game.IsVisible("Skip"));
}

TEST(Comic, CountsAsSeenWhenSkippedOrDestroyed) {
    // Four runs, each in a new game: early and late in the comic, left by the button or by
    // destruction.
    for (const double seconds : {0.1, 6.0}) {
        for (const bool skips : {true, false}) {
            Game game{{.ShowsOpening = true}};
            int closes = 0;
            const Ref<IOverlayBase> comic = OverlaysOf(game).at(0);
            const Subscription counting = comic->CloseListener().Subscribe([&] { ++closes; });
            game.Wait(seconds);
            skips ? game.Tap("Skip") : comic.As<Component>()->Owner().Destroy();
            game.Wait(0.5);
            ExpectComicFinished(game);
            // The number of close notices is asserted for Skip alone; the destroyed comic is held
            // to the final state and not to a notice.
            if (skips) EXPECT_EQ(closes, 1);
        }
    }
}

TEST(Comic, ComesAgainAfterQuittingInTheMiddle) {
    Game game{{.ShowsOpening = true}};
    game.Wait(1);
    game.Restart();
    EXPECT_TRUE(game.CanTap("Skip"));
}

class Dialog : public testing::Test {
protected:
    /// The player says "Next", then a smith says "Skip" about wood, and the player "Next" again.
    Task<Ref<DialogOverlay>> Open() {
        const DialogLineData player{.LocalizationKey = "comic.next"};
        const DialogLineData smith{NpcType::Smith, "comic.skip", Sprite::Load("items/Wood"), Vector3::One / 2};
        auto opening = _game.Resolve<IUiService>().OpenOverlayAsync<DialogOverlay>({{player, smith, player}});
        // A few frames bring the overlay up, so that a caller can tap or destroy it at once. The
        // task is returned for those who want its result.
        _game.Step(3);
        return opening;
    }

    void Tap() { _game.Tap("Continue"); }

    Game _game;
};

TEST_F(Dialog, ATapCutsALineShortButNotItsPicturesBounce) {
    const auto opening = Open();
    EXPECT_FALSE(PropsOf(_game)->HudEnabled);
    Tap();
    EXPECT_TRUE(opening.Result());
    // No tap is made between the first one and the smith's picture, so that single tap must lead
    // on to his line.
    _game.WaitUntil([&] { return _game.IsVisible("Stage/Picture"); });
    // This tap comes as soon as the picture shows. Half a second later the line must be whole and
    // the icon at the half scale that Open gave it.
    Tap();
    _game.Wait(0.5);
    EXPECT_EQ(_game.TextOf("Speech/Line"), "Skip");
    EXPECT_TRUE(_game.IsVisible("Stage/Right") && _game.IsVisible("RightArrow"));
    EXPECT_FALSE(_game.IsVisible("Stage/Left") || _game.IsVisible("LeftArrow"));
    EXPECT_EQ(Game::FindFirst("Stage/Picture/Icon")->LocalScale(), Vector3::One / 2);

    Tap();
    _game.Wait(0.5);
    EXPECT_EQ(_game.TextOf("Stage/Left/Name"), "You");
    EXPECT_FALSE(_game.IsVisible("Stage/Picture"));
    Tap();
    EXPECT_THAT(OverlaysOf(_game), IsEmpty());
    EXPECT_TRUE(PropsOf(_game)->HudEnabled);
}

TEST_F(Dialog, GivesTheHudBackWhenDestroyedButNotOverACutsceneThatItsCloseStarts) {
    Open().Forget();
    // Destroyed without a tap, so the HUD must come back through the overlay's own end.
    OverlaysOf(_game).at(0).As<Component>()->Owner().Destroy();
    _game.Step(2);
    EXPECT_TRUE(PropsOf(_game)->HudEnabled);

    Open().Forget();
    // The cutscene starts from within the close notice, so the dialog's end and the cutscene's
    // start both touch the HUD; the cutscene's "off" has to win.
    const Subscription closing = OverlaysOf(_game).at(0)->CloseListener().Subscribe(
        [&] { return _game.Resolve<ICutscenesService>().PlayAsync("take-chest", false); });
    for (int line = 0; line < 3; ++line) Tap();
    _game.Wait(0.5);
    EXPECT_THAT(OverlaysOf(_game), IsEmpty());
    EXPECT_FALSE(PropsOf(_game)->HudEnabled);
}

TEST(HungerTutorial, CallsBackOnceWheneverItIsClosedOrDestroyed) {
    Game game;
    // In the title, the pause, the steps, and afterwards.
    for (const double seconds : {0.1, 0.38, 1.2, 2.3}) {
        for (const bool closes : {true, false}) {
            int calls = 0;
            game.Resolve<IUiService>().OpenOverlayAsync<HungerTutorialOverlay>([&] { ++calls; }).Forget();
            game.Wait(seconds);
            // The lesson calls back by itself once its steps are over: of the four moments, only
            // 2.3 lies past 2.1 seconds, so there the call has already come.
            EXPECT_EQ(calls, seconds > 2.1 ? 1 : 0);
            if (calls) {
                EXPECT_FLOAT_EQ(Game::FindFirst("Satiety/Fill")->GetComponent<Image>()->Fill(), 0.5f);
                EXPECT_NEAR(Game::FindFirst("OrderCaption")->LocalPosition().Y, 210, 0.01);
                EXPECT_THAT(game.TextFaults(), IsEmpty());
            }
            closes ? game.Tap("Close") : OverlaysOf(game).at(0).As<Component>()->Owner().Destroy();
            // Waits past the moment at which the lesson would have called by itself, 0.1 + 2.5 =
            // 2.6 seconds in the earliest case, so a second call would be counted.
            game.Wait(2.5);
            EXPECT_EQ(calls, 1) << seconds;
            EXPECT_THAT(OverlaysOf(game), IsEmpty());
        }
    }
}

}  // namespace
}  // namespace Borea
