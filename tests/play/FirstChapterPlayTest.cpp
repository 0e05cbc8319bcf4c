#include <gmock/gmock.h>

#include "play/bot/WholeGame.h"

namespace Borea {
namespace {

/// The first chapter from the first card of a new game to the dog sled, with restarts on the way, by input alone.
TEST(Whole, TheFirstChapterIsPlayedFromANewGameByInputAlone) {
    WholeGame whole;
    const std::string next = whole.FirstQuestOf(2);
    whole.Play(next);
    whole.Summarize();
    whole.ExpectInOrder(next);
    const auto sled = whole._game.State()->FindBuilding("dogsled");
    ASSERT_TRUE(sled);
    EXPECT_NE(sled->State, BuildingState::Locked) << "the sled stands";
}

}  // namespace
}  // namespace Borea
