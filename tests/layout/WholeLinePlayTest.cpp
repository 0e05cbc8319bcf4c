#include <gmock/gmock.h>

#include "play/bot/WholeGame.h"

namespace Borea {
namespace {

/// The whole quest line from the first card of a new game to its last, by joystick and taps alone, quitting and
/// starting again now and then. It prints what each chapter took; with BOREA_PLAY_OUT set it keeps a save and a
/// screenshot of each. All the while it looks at the views over the world that can be tapped, which must keep clear
/// of the HUD and of each other.
TEST(Whole, ANewGameIsPlayedToTheEndOfTheQuestLineByInputAlone) {
    WholeGame whole;
    whole.Play();
    whole.Summarize();
    whole.ExpectInOrderToTheEnd();
    whole.ExpectViewsClear();
}

}  // namespace
}  // namespace Borea
