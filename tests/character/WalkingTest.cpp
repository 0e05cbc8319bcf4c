#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/scene/Application.h"
#include "support/Game.h"

namespace Borea {
namespace {

using Engine::Camera;

float OffCenter(const Game& game) {
    return Distance(Camera::Main()->WorldToViewportPoint(game.Player()->Position()).XY(), Vector2{0.5f, 0.5f});
}

TEST(Walking, ThePoseIsSavedOnStoppingAndTheCameraStartsThere) {
    Game game;
    const Vector3 goal = game.Player()->Position() + Vector3{3, 0, -2};
    game.WalkTo(goal);
    const Vector3 stopped = game.Player()->Position();
    EXPECT_LT(Distance(stopped, goal), 0.3f);
    EXPECT_EQ(AsVector3(game.State()->Character->Position), stopped);
    EXPECT_GT(OffCenter(game), 0.01f) << "the camera glides";
    game.Wait(1.5);
    EXPECT_LT(OffCenter(game), 0.002f);

    game.Restart();
    EXPECT_EQ(game.Player()->Position(), stopped);
    EXPECT_LT(OffCenter(game), 0.002f);
}

TEST(Walking, LooksEvenAtAnyFrameRate) {
    Game game;
    game.Steer({1, 0});
    game.Wait(0.3);
    const auto looks = game.Player()->Find("Looks");
    const auto stride = [&] {
        const float before = looks->Position().X;
        game.App().Step(1.0 / 144);
        return looks->Position().X - before;
    };

    const float first = stride();
    EXPECT_GT(first, 0.01f);
    for (int frame = 0; frame < 20; ++frame) EXPECT_NEAR(stride(), first, 0.001f);
}

}  // namespace
}  // namespace Borea
