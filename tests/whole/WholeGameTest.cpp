#include <gmock/gmock.h>

#include <chrono>
#include <cstdlib>
#include <iostream>

#include "base/Random.h"
#include "expeditions/progress/IExpeditionsService.h"
#include "model/common/RecordChanges.h"
#include "play/bot/Chapters.h"
#include "play/bot/QuestBot.h"
#include "world/store/IStore.h"

namespace Borea {
namespace {

/// A game played by the bot quits and starts again after so many quests, give or take two, and at each chapter's end.
constexpr int RestartEvery = 5;
/// The line's promise: no wait longer than this in its first half hour.
constexpr double LongestEarlyWait = 60;
constexpr double EarlyPart = 30 * 60;

/// What a restart must keep, as texts that show what changed.
struct Progress {
    std::string Quest;
    std::string Goods;
    std::vector<std::string> Buildings;
    std::vector<std::string> Rescued;

    static Progress Of(const Game& game) {
        const Shared<World> world = game.State();
        Progress progress{.Quest = world->Journal ? world->Journal->ActiveQuestId : "",
                          .Goods = CollectablesConverter::Write(CombinedInventory(*world).Collectables())};
        for (const auto& building : world->Buildings) {
            // Idle and Active follow whether a building's settlers are about, which is no progress of the player's.
            const BuildingState state =
                building->State == BuildingState::Active ? BuildingState::Idle : building->State;
            progress.Buildings.push_back(Format("{0}:{1}:{2}", building->Id, NameOf(state), building->Level));
        }
        for (const auto& npc : world->Npc) {
            if (npc->State >= NpcState::Idle) progress.Rescued.push_back(npc->Id);
        }
        std::ranges::sort(progress.Buildings);
        std::ranges::sort(progress.Rescued);
        return progress;
    }
};

/// What only one of two sorted lists holds, marked "-" before and "+" after.
std::vector<std::string> Changes(const std::vector<std::string>& before, const std::vector<std::string>& after) {
    std::vector<std::string> lost, gained;
    std::ranges::set_difference(before, after, std::back_inserter(lost));
    std::ranges::set_difference(after, before, std::back_inserter(gained));
    std::vector<std::string> changes;
    for (const std::string& entry : lost) changes.push_back("-" + entry);
    for (const std::string& entry : gained) changes.push_back("+" + entry);
    return changes;
}

std::string Clock(double seconds) {
    const int whole = static_cast<int>(seconds + 0.5);
    return whole >= 60 ? Format("{0}m {1:D2}s", whole / 60, whole % 60) : Format("{0}s", whole);
}

/// Plays the quest line from a new game, and says what each chapter took.
class WholeGame {
public:
    WholeGame() : _bot(_game) {
        _ids = _bot.QuestIds();
        _chapters = ReadChapters(BOREA_TESTS_DIR "/../content/config/progress.json", _ids);
        if (const char* out = std::getenv("BOREA_PLAY_OUT")) _out = out;
    }

    /// Plays from the first card of a new game.
    void Play() {
        _bot.PassOpening();
        PlayOn();
    }

    /// Plays from the quest, in the world that the earlier quests would have left.
    void PlayFrom(const std::string& questId, const std::function<void(World::Builder&)>& earlier) {
        _fromNewGame = false;
        _bot.PassOpening();
        _game.RestartAtQuest(questId, earlier);
        _bot.OnStarted();
        _bot.Settle();
        PlayOn();
    }

    /// The quests played, in order, each after the one before, up to the line's last.
    void ExpectInOrderToTheEnd() const {
        // A quest fulfilled before its turn may pass too quickly to be seen, but none comes back.
        std::ptrdiff_t last = -1;
        for (const std::string& id : _played) {
            const std::ptrdiff_t at = std::ranges::find(_ids, id) - _ids.begin();
            EXPECT_GT(at, last) << id << " came out of order";
            last = at;
        }
        EXPECT_EQ(last + 1, std::ssize(_ids)) << "the line ends with its last quest";
    }

    void PlayOn() {
        const Chapter* chapter = nullptr;
        double chapterStart = _bot.GameSeconds();
        std::size_t chapterWaits = 0;
        int played = 0, nextRestart = Draw();
        while (!_bot.HasEnded()) {
            const std::string id = _bot.ActiveQuestId();
            const Chapter& now = ChapterOf(_chapters, _ids, id);
            if (chapter && &now != chapter) {
                EndChapter(*chapter, chapterStart, chapterWaits);
                chapterStart = _bot.GameSeconds();
                chapterWaits = _bot.Waits().size();
            }
            chapter = &now;
            const double questStart = _bot.GameSeconds();
            const std::string quest = _bot.PlayQuest();
            if (quest.empty()) break;
            std::cout << Format("  {0}: {1}\n", quest, Clock(_bot.GameSeconds() - questStart));
            _played.push_back(quest);
            if (++played >= nextRestart && !_bot.HasEnded()) {
                RestartAndCompare();
                nextRestart = played + Draw();
            }
            if (_played.size() > 2 * _ids.size()) throw Error("the line keeps coming back to " + id);
        }
        if (chapter) EndChapter(*chapter, chapterStart, chapterWaits);
    }

    void Summarize() const {
        const BotWait* longest = nullptr;
        double waited = 0;
        for (const BotWait& wait : _bot.Waits()) {
            waited += wait.Seconds;
            if (wait.StartedAt < EarlyPart && (!longest || wait.Seconds > longest->Seconds)) longest = &wait;
        }
        std::cout << Format("The whole line: {0} quests in {1} of game time, {2} of it waiting; {3} restarts\n",
                            _played.size(), Clock(_bot.GameSeconds()), Clock(waited), _restarts);
        if (longest) {
            std::cout << Format("The longest wait in the first half hour: {0} for {1} at \"{2}\"\n",
                                Clock(longest->Seconds), longest->Reason, longest->QuestId);
            if (_fromNewGame)
                EXPECT_LE(longest->Seconds, LongestEarlyWait) << longest->Reason << " at " << longest->QuestId;
        }
    }

    Game _game{{.QuestLine = true, .ShowsOpening = true}};
    QuestBot _bot;
    std::vector<std::string> _ids;
    std::vector<std::string> _played;

private:
    int Draw() { return RestartEvery - 2 + static_cast<int>(_random.NextBits() % 5); }

    void RestartAndCompare() {
        const Progress before = Progress::Of(_game);
        _game.Restart();
        _bot.OnStarted();
        _bot.Settle();
        const Progress after = Progress::Of(_game);
        ++_restarts;
        EXPECT_EQ(after.Quest, before.Quest) << "the restart lost the quest";
        EXPECT_EQ(after.Goods, before.Goods) << "the restart at " << before.Quest << " changed the goods";
        EXPECT_THAT(Changes(before.Buildings, after.Buildings), testing::IsEmpty())
            << "the restart at " << before.Quest << " changed the town";
        EXPECT_THAT(Changes(before.Rescued, after.Rescued), testing::IsEmpty())
            << "the restart at " << before.Quest << " changed the settlers";
    }

    void EndChapter(const Chapter& chapter, double startedAt, std::size_t firstWait) {
        double waited = 0, longest = 0;
        for (std::size_t wait = firstWait; wait < _bot.Waits().size(); ++wait) {
            waited += _bot.Waits()[wait].Seconds;
            longest = std::max(longest, _bot.Waits()[wait].Seconds);
        }
        const std::string name = chapter.Title.empty() ? Format("Chapter {0}", chapter.Number)
                                                       : Format("Chapter {0}, \"{1}\"", chapter.Number, chapter.Title);
        std::cout << Format("{0}: {1} of game time; {2} waits, {3} in all, the longest {4}\n", name,
                            Clock(_bot.GameSeconds() - startedAt), _bot.Waits().size() - firstWait, Clock(waited),
                            Clock(longest));
        if (!_out.empty()) Keep(Format("chapter-{0}", chapter.Number));
        if (!_bot.HasEnded()) RestartAndCompare();
    }

    /// A screenshot and a copy of the save, for looking at the chapter afterwards.
    void Keep(const std::string& name) {
        namespace fs = std::filesystem;
        fs::create_directories(_out);
        _game.Screenshot().WritePng(_out / (name + ".png"));
        const fs::path save = _out / name;
        fs::remove_all(save);
        fs::create_directories(save);
        for (const auto& entry : fs::directory_iterator(_game.DataFolder())) {
            if (entry.path().filename() != "cache") {
                fs::copy(entry.path(), save / entry.path().filename(), fs::copy_options::recursive);
            }
        }
    }

    std::vector<Chapter> _chapters;
    std::filesystem::path _out;
    RandomSource _random{24};
    int _restarts = 0;
    /// The first half hour's promise holds only for a game played from its start.
    bool _fromNewGame = true;
};

/// Says how long the test took on the clock of the wall.
struct WallClock {
    std::chrono::steady_clock::time_point Start = std::chrono::steady_clock::now();
    ~WallClock() {
        const auto wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
        std::cout << Format("Played in {0} of wall time\n", Clock(wall));
    }
};

TEST(Whole, ANewGameIsPlayedToTheEndOfTheQuestLineByInputAlone) {
    const WallClock wall;
    WholeGame whole;
    whole.Play();
    whole.Summarize();
    whole.ExpectInOrderToTheEnd();
}

Shared<Building> Standing(const std::string& id, BuildingType type, int level = 1) {
    const BuildingState state = type == BuildingType::Bonfire ? BuildingState::Active : BuildingState::Idle;
    return Share(Building{.Id = id, .Type = type, .State = state, .Level = level});
}

/// The town as the first chapter leaves it: the fire at its third level, the workshops and the sled standing, the
/// people thawed, the tools made.
void WhatTheFirstChapterLeaves(World::Builder& world) {
    for (const auto& building :
         {Standing("bonfire", BuildingType::Bonfire, 3), Standing("smithy", BuildingType::Smithy),
          Standing("dormitory-1", BuildingType::Dormitory, 2), Standing("hunters-lodge", BuildingType::HuntersLodge),
          Standing("counter", BuildingType::Counter), Standing("sawmill", BuildingType::Sawmill),
          Standing("corn-emitter", BuildingType::CornEmitter), Standing("trading-post", BuildingType::TradingPost),
          Standing("dogsled", BuildingType::DogSled)}) {
        world.Buildings = world.Buildings.Without(HasId(building->Id)).With(building);
        world.Sinks = world.Sinks.Without(HasId(building->Id + "-sink"));
    }
    for (const auto& [id, type] : {std::pair{"smith", NpcType::Smith},
                                   {"villager-1", NpcType::Villager},
                                   {"villager-2", NpcType::Villager},
                                   {"villager-3", NpcType::Villager},
                                   {"huntress", NpcType::Huntress},
                                   {"woodcutter", NpcType::Woodcutter},
                                   {"trader", NpcType::Trader}}) {
        world.Npc = world.Npc.Without(HasId(id)).With(
            Share(Npc{.Id = id, .Type = type, .State = NpcState::Idle, .Locality = LocalityType::Home}));
    }
    world.Hunger = Share(Hunger{.Enabled = true, .Value = 1});
    Character::Builder character{*world.Character};
    character.Tools = {Share(Tool{ToolType::Shovel, 1}), Share(Tool{ToolType::Pickaxe, 2}),
                       Share(Tool{ToolType::Bow, 1}), Share(Tool{ToolType::Sickle, 1})};
    character.Collectables = {Collectable::Of(CollectableType::Soft, 120), Collectable::Of(CollectableType::Wood, 40),
                              Collectable::Of(CollectableType::Stone, 30), Collectable::Of(CollectableType::Plank, 12),
                              Collectable::Of(CollectableType::Rope, 1)};
    world.Character = character.Build();
}

/// The line from the sled dog on, in the town that the first chapter leaves.
TEST(Whole, TheLineFromTheSledDogIsPlayedToItsEndByInputAlone) {
    const WallClock wall;
    WholeGame whole;
    whole.PlayFrom("rescue-dog", WhatTheFirstChapterLeaves);
    whole.Summarize();
    whole.ExpectInOrderToTheEnd();
}

/// The town as the second chapter leaves it: the workshops of the road built, the fire at its fourth level, the
/// workers of the road thawed, the pickaxe at its third level.
void WhatTheSecondChapterLeaves(World::Builder& world) {
    WhatTheFirstChapterLeaves(world);
    for (const auto& building :
         {Standing("bonfire", BuildingType::Bonfire, 4), Standing("rope-factory", BuildingType::RopeFactory),
          Standing("stonework", BuildingType::Stonework), Standing("bridge", BuildingType::Bridge),
          Standing("smelter", BuildingType::Smelter), Standing("forge", BuildingType::Forge),
          Standing("kitchen", BuildingType::Kitchen), Standing("mine", BuildingType::Mine)}) {
        world.Buildings = world.Buildings.Without(HasId(building->Id)).With(building);
        world.Sinks = world.Sinks.Without(HasId(building->Id + "-sink"));
    }
    // Those whom the chapter thawed; the others still wait in the ice about the town.
    for (const auto& [id, type] : {std::pair{"dog-1", NpcType::Dog},
                                   {"rope-weaver", NpcType::RopeWeaver},
                                   {"stonemason", NpcType::Stonemason},
                                   {"potter", NpcType::Potter},
                                   {"shaman", NpcType::Shaman},
                                   {"nailer", NpcType::Nailer},
                                   {"cook", NpcType::Cook}}) {
        world.Npc = world.Npc.Without(HasId(id)).With(Share(Npc{.Id = id,
                                                                .Type = type,
                                                                .State = NpcState::Idle,
                                                                .Locality = LocalityType::Home,
                                                                .Position = {2.5f, 0, -3.5f}}));
    }
    Character::Builder character{*world.Character};
    character.Tools = {Share(Tool{ToolType::Shovel, 1}), Share(Tool{ToolType::Pickaxe, 3}),
                       Share(Tool{ToolType::Bow, 1}), Share(Tool{ToolType::Sickle, 1})};
    character.Collectables = {Collectable::Of(CollectableType::Soft, 200), Collectable::Of(CollectableType::Wood, 40),
                              Collectable::Of(CollectableType::Stone, 20), Collectable::Of(CollectableType::Rope, 4),
                              Collectable::Of(CollectableType::Plank, 4)};
    world.Character = character.Build();
}

/// The sled's map as the second chapter leaves it: its five localities open and played through.
void OpenTheSecondChaptersMap(Game& game) {
    auto& expeditions = game.Resolve<IExpeditionsService>();
    const auto finish = [&](Task<> write) {
        while (!write.IsCompleted()) game.Step();
    };
    for (const auto& [locality, levels] : {std::pair{LocalityType::ForestSteams, 3},
                                           {LocalityType::AbandonedMines, 3},
                                           {LocalityType::MountainPass, 3},
                                           {LocalityType::MountainCamp, 3},
                                           {LocalityType::Mines, 1}}) {
        finish(expeditions.UnlockAsync(locality));
        for (int level = 1; level <= levels; ++level) finish(expeditions.LevelCompletedAsync(locality, level));
    }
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
}

}  // namespace
}  // namespace Borea
