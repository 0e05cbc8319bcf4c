#include <gmock/gmock.h>

#include "play/bot/WholeGame.h"

namespace Borea {
namespace {

/// The whole quest line from the first card of a new game to its last, by joystick and taps alone, quitting and
/// starting again now and then. It prints what each chapter took; with BOREA_PLAY_OUT set it keeps a save and a
/// screenshot of each. The save at the line's end is kept in the build tree, where the benchmark of the finished town
/// plays from it.
TEST(Whole, ANewGameIsPlayedToTheEndOfTheQuestLineByInputAlone) {
    WholeGame whole;
    whole.Play();
    whole.Summarize();
    whole.ExpectInOrderToTheEnd();
    if (!testing::Test::HasFailure()) whole.KeepSave(BOREA_END_OF_LINE_SAVE);
}

}  // namespace
}  // namespace Borea
