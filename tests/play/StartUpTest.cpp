#include <gmock/gmock.h>

#include "engine/scene/Scene.h"
#include "support/Game.h"

namespace Borea {

TEST(StartUp, AFirstLaunchOpensTheCoreScene) {
    Game game;
    EXPECT_EQ(Engine::Scenes::Active()->Name(), "Core");
    EXPECT_THAT(game.Warnings(), testing::IsEmpty());
}

}  // namespace Borea
