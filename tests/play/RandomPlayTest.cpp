#include <gmock/gmock.h>

#include <chrono>
#include <cstdlib>
#include <iostream>

#include "play/bot/ChapterWorlds.h"
#include "play/bot/RandomPlayer.h"
#include "play/bot/WholeGame.h"
#include "support/Shots.h"

namespace Borea {
namespace {

/// Where a chapter's play begins: the quest that opens it, in the world that the chapters before leave.
struct ChapterStart {
    std::string Name;
    int Chapter = 1;
    /// None for a new game.
    std::string QuestId;
    std::function<void(World::Builder&)> Earlier;
    std::function<void(Game&)> Map;
};

/// Each chapter is played for so many seconds of game time, unless BOREA_RANDOM_SECONDS says otherwise, with a seed
/// of its own unless BOREA_RANDOM_SEED gives one.
constexpr double ShortPlay = 90;

double PlaySeconds() {
    const char* seconds = std::getenv("BOREA_RANDOM_SECONDS");
    return seconds ? std::strtod(seconds, nullptr) : ShortPlay;
}

std::uint64_t SeedOf(int chapter) {
    const char* seed = std::getenv("BOREA_RANDOM_SEED");
    return seed ? std::strtoull(seed, nullptr, 10) : 2500 + chapter;
}

class RandomPlay : public testing::TestWithParam<ChapterStart> {};

/// A player who taps whatever answers, walks anywhere and quits at any moment finds no crash, no error, no negative
/// amount and no screen that holds them. A failure names the seed and the steps that led to it.
TEST_P(RandomPlay, FindsNothingWrongInTheChapter) {
    const ChapterStart& start = GetParam();
    const std::uint64_t seed = SeedOf(start.Chapter);
    const auto wall = std::chrono::steady_clock::now();
    Game game{{.Seed = seed, .QuestLine = true}};
    if (start.Map) start.Map(game);
    if (!start.QuestId.empty()) game.RestartAtQuest(start.QuestId, start.Earlier);

    RandomPlayer player{game, seed};
    const bool passed = player.Play(PlaySeconds());
    std::cout << Format("Chapter {0} with seed {1}: {2} of game time in {3} steps, {4} restarts; {5} of wall time\n",
                        start.Chapter, seed, ClockText(player.GameSeconds()), player.Steps().size(), player.Restarts(),
                        ClockText(std::chrono::duration<double>(std::chrono::steady_clock::now() - wall).count()));
    // Where the play ended, to look at when BOREA_SHOTS names a folder.
    if (game.IsRunning()) KeepShot(game, Format("random-{0}-{1}", start.Name, seed));
    EXPECT_TRUE(passed);
}

INSTANTIATE_TEST_SUITE_P(Chapters, RandomPlay,
                         testing::Values(ChapterStart{.Name = "NewGame", .Chapter = 1},
                                         ChapterStart{.Name = "BeyondTheWoods",
                                                      .Chapter = 2,
                                                      .QuestId = "rescue-dog",
                                                      .Earlier = WhatTheFirstChapterLeaves},
                                         ChapterStart{.Name = "Varada",
                                                      .Chapter = 3,
                                                      .QuestId = "clear-railway",
                                                      .Earlier = WhatTheSecondChapterLeaves,
                                                      .Map = OpenTheSecondChaptersMap}),
                         [](const testing::TestParamInfo<ChapterStart>& info) { return info.param.Name; });

/// The check itself: a world with an amount below zero is told, by where in the save it is.
TEST(RandomPlayer, TellsNegativeAmounts) {
    World::Builder world{World::Blank()};
    world.Collectables = {Collectable::Of(CollectableType::Wood, 3), Collectable::Of(CollectableType::Stone, -2)};
    EXPECT_THAT(RandomPlayer::NegativeAmounts(*world.Build()),
                testing::ElementsAre("world.collectables[1].amount = -2"));
    world.Collectables = {Collectable::Of(CollectableType::Wood, 3)};
    EXPECT_THAT(RandomPlayer::NegativeAmounts(*world.Build()), testing::IsEmpty());
}

}  // namespace
}  // namespace Borea
