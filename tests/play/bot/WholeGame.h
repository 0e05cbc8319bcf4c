#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "base/Random.h"
#include "play/bot/Chapters.h"
#include "play/bot/QuestBot.h"
#include "support/WorldViewWatch.h"

namespace Borea {

/// Seconds as "3m 05s", or "42s" under a minute.
std::string ClockText(double seconds);

/// Plays the quest line by input alone, quits and starts again now and then to see that nothing is lost, and says
/// what each chapter took. With BOREA_PLAY_OUT set it keeps a screenshot and a copy of the save of each chapter there.
class WholeGame {
public:
    WholeGame();

    /// Plays from the first card of a new game, up to the quest (not played) or to the line's end.
    void Play(const std::string& stopAt = {});
    /// Plays from the quest, in the world that the earlier quests would have left.
    void PlayFrom(const std::string& questId, const std::function<void(World::Builder&)>& earlier,
                  const std::string& stopAt = {});

    /// The quest that opens the chapter; throws when the line has no such chapter.
    std::string FirstQuestOf(int chapter) const;

    /// The quests played, in order, each after the one before, up to the quest before `stopAt` or to the line's last.
    void ExpectInOrder(const std::string& stopAt = {}) const;
    void ExpectInOrderToTheEnd() const { ExpectInOrder(); }
    /// The line's figures; and, for a game played from its start, that no early wait was long.
    void Summarize() const;
    /// That no view over the world that can be tapped was seen over the HUD or over another, that no box that takes
    /// goods was hidden by the world while the character stood at it, and that Escape closed each kind of screen with a
    /// close button that the line met, as that button does.
    void ExpectViewsClear() const;
    /// Quits the game, so that all of it is saved, and copies its data folder there (its cache left out), in place of
    /// whatever was there.
    void KeepSave(const std::filesystem::path& folder);

    /// Declared before the game, which it watches from its first start.
    WorldViewWatch _views;
    Game _game{
        {.QuestLine = true, .ShowsOpening = true, .BeforeStart = _views.Hook([this] { return _bot.ActiveQuestId(); })}};
    QuestBot _bot;
    std::vector<std::string> _ids;
    std::vector<std::string> _played;

private:
    void PlayOn(const std::string& stopAt);
    int Draw();
    void RestartAndCompare();
    void EndChapter(const Chapter& chapter);
    /// A screenshot and a copy of the save, for looking at the chapter afterwards.
    void Keep(const std::string& name);
    void CopySave(const std::filesystem::path& folder) const;

    std::vector<Chapter> _chapters;
    std::filesystem::path _out;
    RandomSource _random{24};
    int _restarts = 0;
    /// The first half hour's promise holds only for a game played from its start.
    bool _fromNewGame = true;
    /// Where the chapter being played began, on each clock.
    double _chapterStart = 0;
    std::size_t _chapterWaits = 0;
    std::chrono::steady_clock::time_point _chapterWall = std::chrono::steady_clock::now();
    std::chrono::steady_clock::time_point _wall = std::chrono::steady_clock::now();
};

}  // namespace Borea
