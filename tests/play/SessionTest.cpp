/*
 * Runs whole sessions of the game to check what a save keeps, that a seeded run repeats, that a
 * restarted game still draws, and which logged errors fail a test. The save tests change a value,
 * end the session by a quit or a kill, start again and read the value back, so the stored data is
 * what links one session to the next.
 */
#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Camera.h"
#include "support/Game.h"
#include "support/Tuning.h"

namespace Borea {

using Engine::Preferences;

TEST(Session, QuittingSavesAndBeingKilledDoesNot) {
    Game game;
    game.App().Instance<Preferences>().SetString("note", "kept");
    game.App().RequestQuit();
    game.WaitUntil([&] { return !game.IsRunning(); });

    game.Start();
    game.App().Instance<Preferences>().SetString("note", "lost");
    game.Kill();

    game.Start();
    EXPECT_EQ(game.App().Instance<Preferences>().GetString("note"), "kept");
    // Killed sessions count too: one from the constructor and two from the Start calls make 3.
    EXPECT_EQ(game.App().Instance<Engine::PlatformFacts>().SessionCount, 3);
}

// However the game ends, a crash or a lost display, it loses no more than a minute of play.
TEST(Session, PlaySavesEveryMinuteWithoutBeingAsked) {
    constexpr double Minute = 60;
    Game game;
    game.Wait(1);
    const int wood = game.Held(CollectableType::Wood);
    Give(game, CollectableType::Wood, 5);
    game.Wait(Minute / 2);
    game.Kill();
    game.Start();
    EXPECT_EQ(game.Held(CollectableType::Wood), wood) << "saved before its time";

    Give(game, CollectableType::Wood, 5);
    // 61 seconds is longer than the interval, so a save falls within this wait wherever the timer
    // stood when it began.
    game.Wait(Minute + 1);
    game.Kill();
    game.Start();
    EXPECT_EQ(game.Held(CollectableType::Wood), wood + 5);
}

TEST(Session, TheSameSeedAndInputGiveTheSameSave) {
    const auto play = [](Base::Vector2 firstWay) {
        Game game{{.Seed = 7, .QuestLine = true}};
        for (const Base::Vector2 direction : {firstWay, Base::Vector2{-0.2f, -1}}) {
            game.Steer(direction);
            game.Wait(1.5);
        }
        game.ReleaseJoystick();
        game.Wait(20);
        game.Quit();
        return Engine::Files::Read(game.DataFolder() / "prefs.json");
    };
    const std::string first = play({1, 0.3f});
    EXPECT_THAT(first, testing::HasSubstr("worlds_impl"));
    EXPECT_EQ(play({1, 0.3f}), first);
    EXPECT_NE(play({-1, 0.3f}), first) << "the save should show where the player went";
}

TEST(Session, DrawsBeforeAndAfterARestart) {
    Game game{{.Size = {270, 480}}};
    // Restart stands in the loop's step, after the screenshot, so the second pass draws in a
    // restarted game and needs a camera of its own.
    for (int start = 0; start < 2; ++start, game.Restart()) {
        Engine::SceneObject::Create("Camera")->AddComponent<Engine::Camera>();
        game.Wait(1);
        const Engine::Bitmap picture = game.Screenshot();
        ASSERT_EQ(picture.Height(), 480);
        EXPECT_THAT(picture.Pixels(), testing::Contains(testing::Ne(Engine::Pixel{0, 0, 0, 255})));
    }
}

TEST(Session, OnlyAnUnexpectedErrorFailsTheTest) {
    Game game;
    game.ExpectError("thin ice");
    Base::Console::Error("walked on thin ice");
    // The macro swallows the failure that the second error raises, and fails the test itself if
    // none comes.
    EXPECT_NONFATAL_FAILURE(Base::Console::Error("fell in"), "fell in");
}

}  // namespace Borea
