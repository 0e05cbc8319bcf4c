/*
 * Lets the bot play the quest line in a running game and turns what it met into test expectations.
 * Play and PlayFrom both lead into PlayOn, which goes quest by quest, fills _played, restarts the
 * game now and then and closes each chapter it leaves. The Expect methods and Summarize read what
 * that loop, the bot and the view watch gathered, so they are called after a play. A restart is
 * judged by two Progress snapshots, one from either side of it.
 */
#include "play/bot/WholeGame.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <iostream>

#include "model/common/RecordChanges.h"
#include "support/Shots.h"
#include "world/store/IStore.h"

namespace Borea {
namespace {

/// A game played by the bot quits and starts again after so many quests, give or take two, and at each chapter's end.
constexpr int RestartEvery = 5;
/// The line's promise: no wait longer than this in its first half hour.
constexpr double LongestEarlyWait = 60;
// In game seconds, 1800 in all. A wait belongs to this part by when it starts, so one that begins
// at 1799 counts with its full length.
constexpr double EarlyPart = 30 * 60;

/// What a restart must keep, as texts that show what changed.
struct Progress {
    // Empty when the world has no journal.
    std::string Quest;
    std::string Goods;
    // One text per building, "id:state:level", so that a change of state or level shows up as one
    // entry lost and another gained.
    std::vector<std::string> Buildings;
    std::vector<std::string> Rescued;

    // Copies what matters into plain texts, so that the snapshot outlives the world it was read
    // from, which a restart replaces.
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
            // Relies on the order of NpcState: Idle and whatever is declared after it count as
            // rescued.
            if (npc->State >= NpcState::Idle) progress.Rescued.push_back(npc->Id);
        }
        // Changes needs both its lists sorted, and sorting also keeps a mere change of order in
        // the world from counting as a loss.
        std::ranges::sort(progress.Buildings);
        std::ranges::sort(progress.Rescued);
        return progress;
    }
};

/// What only one of two sorted lists holds, marked "-" before and "+" after.
std::vector<std::string> Changes(const std::vector<std::string>& before, const std::vector<std::string>& after) {
    std::vector<std::string> lost, gained;
    // set_difference gives wrong results on unsorted input. A building "hut" that fell from level
    // 2 to 1 comes out as "-hut:Idle:2" and "+hut:Idle:1"; equal lists give nothing.
    std::ranges::set_difference(before, after, std::back_inserter(lost));
    std::ranges::set_difference(after, before, std::back_inserter(gained));
    std::vector<std::string> changes;
    for (const std::string& entry : lost) changes.push_back("-" + entry);
    for (const std::string& entry : gained) changes.push_back("+" + entry);
    return changes;
}

// Wall time, from a clock that does not jump when the system's time is set.
double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

std::string ClockText(double seconds) {
    // Rounded before the form is chosen, so 59.6 becomes "1m 00s" and not "60s"; 185.2 becomes "3m
    // 05s".
    const int whole = static_cast<int>(seconds + 0.5);
    return whole >= 60 ? Format("{0}m {1:D2}s", whole / 60, whole % 60) : Format("{0}s", whole);
}

WholeGame::WholeGame() : _bot(_game) {
    // Names hold slashes, which would make folders of them.
    _views.KeepPicturesWith([this](std::string name) {
        // The first slash stays and still parts folder from file: "a/b/c" becomes "a/b-c".
        std::replace(name.begin() + static_cast<std::ptrdiff_t>(name.find('/')) + 1, name.end(), '/', '-');
        KeepShot(_game, name);
    });
    // The line's order, which ReadChapters needs next and ExpectInOrder measures the played quests
    // against.
    _ids = _bot.QuestIds();
    _chapters = ReadChapters(BOREA_TESTS_DIR "/../content/config/progress.json", _ids);
    // Without the variable _out stays empty, which is what the later checks take as a sign to keep
    // nothing.
    if (const char* out = std::getenv("BOREA_PLAY_OUT")) _out = out;
}

void WholeGame::Play(const std::string& stopAt) {
    _bot.PassOpening();
    PlayOn(stopAt);
}

void WholeGame::PlayFrom(const std::string& questId, const std::function<void(World::Builder&)>& earlier,
                         const std::string& stopAt) {
    // Turns off the two expectations that hold for a whole line alone: the early wait and the
    // number of screens met.
    _fromNewGame = false;
    _bot.PassOpening();
    _game.RestartAtQuest(questId, earlier);
    // The game was started anew under the bot, so the bot is told and left to settle before it
    // plays on, just as after the restarts in RestartAndCompare.
    _bot.OnStarted();
    _bot.Settle();
    PlayOn(stopAt);
}

std::string WholeGame::FirstQuestOf(int chapter) const {
    const auto found = std::ranges::find(_chapters, chapter, &Chapter::Number);
    if (found == _chapters.end()) throw Error(Format("the quest line has no chapter {0}", chapter));
    return found->FirstQuestId;
}

void WholeGame::ExpectInOrder(const std::string& stopAt) const {
    // A quest fulfilled before its turn may pass too quickly to be seen, but none comes back.
    std::ptrdiff_t last = -1;
    // Positions must rise but may skip: with the line a, b, c, d, playing a, c, d gives 0, 2, 3
    // and passes, while a, c, b fails at b.
    for (const std::string& id : _played) {
        const std::ptrdiff_t at = std::ranges::find(_ids, id) - _ids.begin();
        EXPECT_GT(at, last) << id << " came out of order";
        last = at;
    }
    // An id that is not in the line gives the line's length. Without a stopAt, 40 quests give 40,
    // and the last one played must stand at 39.
    const std::ptrdiff_t end = std::ranges::find(_ids, stopAt) - _ids.begin();
    EXPECT_EQ(last + 1, end) << (stopAt.empty() ? "the line ends with its last quest"
                                                : "the play ends before " + stopAt);
    if (!stopAt.empty()) EXPECT_EQ(_bot.ActiveQuestId(), stopAt);
}

void WholeGame::PlayOn(const std::string& stopAt) {
    const Chapter* chapter = nullptr;
    // The chapter's start on three scales: game time, number of waits so far and wall time.
    // EndChapter reports the differences and sets them again.
    _chapterStart = _bot.GameSeconds();
    _chapterWaits = _bot.Waits().size();
    _chapterWall = std::chrono::steady_clock::now();
    int played = 0, nextRestart = Draw();
    while (!_bot.HasEnded() && _bot.ActiveQuestId() != stopAt) {
        // Read before the quest is played, since the active quest is another one afterwards.
        const std::string id = _bot.ActiveQuestId();
        const Chapter& now = ChapterOf(_chapters, _ids, id);
        // Chapters are told apart by address, which works while _chapters stays unchanged during
        // the play. The old chapter is closed when the next one's first quest is already active
        // but not yet played.
        if (chapter && &now != chapter) EndChapter(*chapter);
        chapter = &now;
        const double questStart = _bot.GameSeconds();
        std::string quest;
        try {
            quest = _bot.PlayQuest();
        } catch (const std::exception&) {
            // Where the player was held up, to look at afterwards.
            if (!_out.empty()) Keep("held-up-at-" + id);
            throw;
        }
        if (quest.empty()) break;
        std::cout << Format("  {0}: {1}\n", quest, ClockText(_bot.GameSeconds() - questStart));
        _played.push_back(quest);
        // With draws of 4 and then 6, the restarts come after the 4th and the 10th quest. Those at
        // chapter ends do not shift this count.
        if (++played >= nextRestart && !_bot.HasEnded()) {
            RestartAndCompare();
            nextRestart = played + Draw();
        }
        // Ends a play that goes round in circles: on a line of 40 quests the 81st played one
        // throws.
        if (_played.size() > 2 * _ids.size()) throw Error("the line keeps coming back to " + id);
    }
    // The last chapter has no successor to close it in the loop, so it is closed here, even if
    // stopAt cut it short. Nothing was played if the pointer is still null.
    if (chapter) EndChapter(*chapter);
}

void WholeGame::Summarize() const {
    const BotWait* longest = nullptr;
    double waited = 0;
    for (const BotWait& wait : _bot.Waits()) {
        waited += wait.Seconds;
        // The comparison is strict, so of two equally long waits the earlier is named. The total
        // above takes in later waits too.
        if (wait.StartedAt < EarlyPart && (!longest || wait.Seconds > longest->Seconds)) longest = &wait;
    }
    std::cout << Format("{0} quests in {1} of game time, {2} of it waiting; {3} restarts; {4} of wall time\n",
                        _played.size(), ClockText(_bot.GameSeconds()), ClockText(waited), _restarts,
                        ClockText(SecondsSince(_wall)));
    for (const std::string& warning : _game.Warnings()) std::cout << "Warned: " << warning << "\n";
    if (longest) {
        std::cout << Format("The longest wait in the first half hour: {0} for {1} at \"{2}\"\n",
                            ClockText(longest->Seconds), longest->Reason, longest->QuestId);
        if (_fromNewGame) {
            EXPECT_LE(longest->Seconds, LongestEarlyWait) << longest->Reason << " at " << longest->QuestId;
        }
    }
}

void WholeGame::ExpectViewsClear() const {
    std::cout << _views.Summary() << "\n";
    EXPECT_TRUE(_views.Overlaps().empty()) << "views over the world overlap the HUD or each other, as listed above";
    EXPECT_TRUE(_views.HiddenBoxes().empty()) << "the world hides boxes that take goods, as listed above";
    // The character's full load and its frost tell of the character: they stand over its head, neither over its
    // figure nor slid off over the roofs beside it.
    for (const auto* listed : {&_views.Strays(), &_views.OverTheCharacter()}) {
        for (const auto& [view, seen] : *listed) {
            // Views in these two lists with other names are let through; just these two badges
            // fail the test.
            const bool badge = view.starts_with("Overhead/Root/Max ") || view.starts_with("Overhead/Root/Frozen ");
            EXPECT_FALSE(badge) << view << ": " << seen.Looks << " looks, first at " << seen.FirstSeenAt;
        }
    }
    std::cout << "Left by Escape: " << Join(std::vector(_bot.LeftByEscape().begin(), _bot.LeftByEscape().end()), ", ")
              << "\n";
    EXPECT_THAT(_bot.KeptOpenByEscape(), testing::IsEmpty()) << "Escape did not close these as their close button does";
    // A chapter played from its save meets fewer screens than the line from a new game does.
    if (_fromNewGame) EXPECT_GE(_bot.LeftByEscape().size(), 5U) << "the line met few screens with a close button";
    // The watch counts the presses that arrived, the bot those it made; a difference means that
    // one came from elsewhere.
    EXPECT_EQ(_views.BackPresses(), _bot.EscapesPressed()) << "the back key was pressed by something beside the player";
}

int WholeGame::Draw() {
    // The remainder is 0 to 4, so the result runs from 3 to 7.
    return RestartEvery - 2 + static_cast<int>(_random.NextBits() % 5);
}

void WholeGame::RestartAndCompare() {
    const Progress before = Progress::Of(_game);
    _game.Restart();
    // The second snapshot is taken after the bot has settled, so that it does not compare a game
    // still starting up.
    _bot.OnStarted();
    _bot.Settle();
    const Progress after = Progress::Of(_game);
    ++_restarts;
    // Expectations, not assertions: a failed one is reported and the play goes on.
    EXPECT_EQ(after.Quest, before.Quest) << "the restart lost the quest";
    EXPECT_EQ(after.Goods, before.Goods) << "the restart at " << before.Quest << " changed the goods";
    EXPECT_THAT(Changes(before.Buildings, after.Buildings), testing::IsEmpty())
        << "the restart at " << before.Quest << " changed the town";
    EXPECT_THAT(Changes(before.Rescued, after.Rescued), testing::IsEmpty())
        << "the restart at " << before.Quest << " changed the settlers";
}

void WholeGame::EndChapter(const Chapter& chapter) {
    double waited = 0, longest = 0;
    // With 12 waits at the chapter's start and 15 now, those at 12, 13 and 14 are the chapter's.
    for (std::size_t wait = _chapterWaits; wait < _bot.Waits().size(); ++wait) {
        waited += _bot.Waits()[wait].Seconds;
        longest = std::max(longest, _bot.Waits()[wait].Seconds);
    }
    const std::string name = chapter.Title.empty() ? Format("Chapter {0}", chapter.Number)
                                                   : Format("Chapter {0}, \"{1}\"", chapter.Number, chapter.Title);
    std::cout << Format("{0}: {1} of game time; {2} waits, {3} in all, the longest {4}; {5} of wall time\n", name,
                        ClockText(_bot.GameSeconds() - _chapterStart), _bot.Waits().size() - _chapterWaits,
                        ClockText(waited), ClockText(longest), ClockText(SecondsSince(_chapterWall)));
    // Kept before the restart, so that the picture shows the game as the chapter left it.
    if (!_out.empty()) Keep(Format("chapter-{0}", chapter.Number));
    if (!_bot.HasEnded()) RestartAndCompare();
    // Set after the restart, so that its time and waits are charged to neither chapter.
    _chapterStart = _bot.GameSeconds();
    _chapterWaits = _bot.Waits().size();
    _chapterWall = std::chrono::steady_clock::now();
}

void WholeGame::Keep(const std::string& name) {
    std::filesystem::create_directories(_out);
    _game.Screenshot().WritePng(_out / (name + ".png"));
    CopySave(_out / name);
}

void WholeGame::KeepSave(const std::filesystem::path& folder) {
    // The game stays quit afterwards, so this belongs at the end of a play.
    if (_game.IsRunning()) _game.Quit();
    CopySave(folder);
}

void WholeGame::CopySave(const std::filesystem::path& folder) const {
    namespace fs = std::filesystem;
    // Copied beside the folder first, so that a folder that is there is either the old save or the whole new one.
    const fs::path copying = folder.string() + ".copying";
    // Clears what a copy that was broken off may have left; a missing folder is no error here.
    fs::remove_all(copying);
    fs::create_directories(copying);
    for (const auto& entry : fs::directory_iterator(_game.DataFolder())) {
        // Skips "cache" at the top level alone; folders below are copied whole.
        if (entry.path().filename() != "cache") {
            fs::copy(entry.path(), copying / entry.path().filename(), fs::copy_options::recursive);
        }
    }
    // A rename cannot replace a folder that holds files, so the old one goes first, once the copy
    // is complete. Lying side by side keeps both on one file system, which a rename needs.
    fs::remove_all(folder);
    fs::rename(copying, folder);
}

}  // namespace Borea
