#include <gmock/gmock.h>

#include <set>

#include "framework/params/IParamsService.h"
#include "model/params/ParamsWrapper.h"
#include "play/bot/WholeGame.h"

namespace Borea {
namespace {

/// The kinds of the quests played.
std::set<ActionType> KindsOf(const WholeGame& whole) {
    const auto params = whole._game.Resolve<IParamsService>().Current<ParamsWrapper>();
    std::set<ActionType> kinds;
    for (const auto& quest : params->Progress->Quests) {
        if (std::ranges::find(whole._played, quest->Id) != whole._played.end()) kinds.insert(quest->ActionType);
    }
    return kinds;
}

/// The whole quest line from the first card of a new game to its last, by joystick and taps alone, quitting and
/// starting again now and then. It prints what each chapter took; with BOREA_PLAY_OUT set it keeps a save and a
/// screenshot of each. Every kind of quest but the obsolete Find is played on the way. All the while it looks at the
/// views over the world that can be tapped, which must keep clear of the HUD and of each other. The save at the line's
/// end is kept in the build tree, where the benchmark of the finished town plays from it.
TEST(Whole, ANewGameIsPlayedToTheEndOfTheQuestLineByInputAlone) {
    WholeGame whole;
    whole.Play();
    whole.Summarize();
    whole.ExpectInOrderToTheEnd();
    whole.ExpectViewsClear();

    const auto kinds = EnumValues<ActionType>();
    std::set<ActionType> every(kinds.begin(), kinds.end());
    every.erase(ActionType::Find);
    EXPECT_EQ(KindsOf(whole), every);
    if (!testing::Test::HasFailure()) whole.KeepSave(BOREA_END_OF_LINE_SAVE);
}

}  // namespace
}  // namespace Borea
