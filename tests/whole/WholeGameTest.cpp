#include <gmock/gmock.h>

#include <chrono>
#include <iostream>

#include "play/bot/ChapterWorlds.h"
#include "play/bot/WholeGame.h"

namespace Borea {
namespace {

/// Says how long the test took on the clock of the wall.
struct WallClock {
    std::chrono::steady_clock::time_point Start = std::chrono::steady_clock::now();
    ~WallClock() {
        const auto wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
        std::cout << Format("Played in {0} of wall time\n", ClockText(wall));
    }
};

/// The second chapter, from the sled dog to the smith's word on the camp in the mountains, in the town that the first
/// chapter leaves.
TEST(Whole, TheSecondChapterFromTheSledDogIsPlayedToTheMountainCampByInputAlone) {
    const WallClock wall;
    WholeGame whole;
    whole.PlayFrom("rescue-dog", WhatTheFirstChapterLeaves, "expedition-camp");
    whole.Summarize();
    whole.ExpectInOrder("expedition-camp");
    whole.ExpectViewsClear();
}

/// The end of the second chapter, from the smith's word about the robbers' camp to the gold of the old mine.
TEST(Whole, TheEndOfTheSecondChapterFromTheCampIsPlayedToTheGoldByInputAlone) {
    const WallClock wall;
    WholeGame whole;
    PlayThrough(whole._game,
                {{LocalityType::ForestSteams, 3}, {LocalityType::AbandonedMines, 3}, {LocalityType::MountainPass, 3}});
    whole.PlayFrom("talk-smith-camp", WhatTheSecondChapterLeavesAtTheCamp, "clear-railway");
    whole.Summarize();
    whole.ExpectInOrder("clear-railway");
    whole.ExpectViewsClear();
}

/// The third chapter, from the line cleared of the tree that stopped the gold train, in the town that the second
/// chapter leaves.
TEST(Whole, TheLineFromTheBrakingTrainIsPlayedToItsEndByInputAlone) {
    const WallClock wall;
    WholeGame whole;
    OpenTheSecondChaptersMap(whole._game);
    whole.PlayFrom("clear-railway", WhatTheSecondChapterLeaves);
    whole.Summarize();
    whole.ExpectInOrderToTheEnd();
    whole.ExpectViewsClear();
}

}  // namespace
}  // namespace Borea
