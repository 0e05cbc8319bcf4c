// The real game, killed again and again around its saves, must always start again with the last one it completed.
// It needs a display and takes some minutes, so ./check leaves it out:
//   xvfb-run --auto-servernum ctest --preset release -L '^kills$' --output-on-failure
#include <fcntl.h>
#include <gmock/gmock.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <array>
#include <chrono>
#include <cstring>
#include <nlohmann/json.hpp>
#include <random>
#include <thread>

#include "base/Json.h"
#include "engine/platform/Files.h"
#include "support/TemporaryFolder.h"

extern char** environ;

namespace Borea {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr auto SaveKey = "tarnis.storage.buffered";
constexpr auto CountKey = "engine.session_count";

/// One run of the installed game on the current display, its output kept in a file.
class GameRun {
public:
    GameRun(const fs::path& game, const fs::path& data, const fs::path& log) {
        const std::string program = game.string(), dataOption = "--data-dir", folder = data.string();
        std::vector<char*> words{const_cast<char*>(program.c_str()), const_cast<char*>(dataOption.c_str()),
                                 const_cast<char*>(folder.c_str()), nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
        const int failure = posix_spawn(&_id, program.c_str(), &actions, nullptr, words.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (failure != 0) throw Base::IoError("cannot start " + program);
    }
    GameRun(const GameRun&) = delete;
    ~GameRun() {
        if (_id == 0) return;
        kill(_id, SIGKILL);
        Wait();
    }

    void Signal(int signal) const { kill(_id, signal); }
    bool HasEnded() {
        if (_id == 0) return true;
        if (waitpid(_id, &_status, WNOHANG) != _id) return false;
        _id = 0;
        return true;
    }
    int Wait() {
        if (_id != 0) waitpid(_id, &_status, 0);
        _id = 0;
        return _status;
    }

private:
    pid_t _id = 0;
    int _status = 0;
};

/// A status from `waitpid` in words.
std::string HowItEnded(int status) {
    return WIFEXITED(status) ? fmt::format("it ended with {}", WEXITSTATUS(status))
                             : fmt::format("it was ended by signal {}", WTERMSIG(status));
}

/// What the newest preference file holds, or null when there is none yet.
Base::Json Newest(const fs::path& data) {
    const fs::path file = data / "prefs.json";
    if (!fs::exists(file)) return nullptr;
    return Base::ParseJson(Engine::Files::Read(file));
}

bool HasBuiltHome(const Base::Json& newest) {
    return newest.is_object() && newest.value(SaveKey, "").find("worlds_impl") != std::string::npos;
}

template <class Condition>
bool Within(Clock::duration time, Condition condition) {
    for (const auto deadline = Clock::now() + time; Clock::now() < deadline;) {
        if (condition()) return true;
        std::this_thread::sleep_for(milliseconds(5));
    }
    return false;
}

/// How long ago the newest preference file was written.
Clock::duration Unchanged(const fs::path& data) {
    std::error_code failure;
    const auto written = fs::last_write_time(data / "prefs.json", failure);
    return failure ? Clock::duration::max() : fs::file_time_type::clock::now() - written;
}

/// The quit's save holds the time played, counted in whole seconds: a second after the last save it differs from it.
constexpr auto SecondOfPlay = milliseconds(1100);

/// The four signals that ask the game to quit.
constexpr std::array QuitSignals{SIGHUP, SIGQUIT, SIGINT, SIGTERM};

std::vector<std::string> ErrorsIn(const fs::path& log) {
    std::vector<std::string> errors;
    std::istringstream lines{Engine::Files::Read(log)};
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with("error") || line.find("unreadable") != std::string::npos ||
            line.find("Failed to") != std::string::npos)
            errors.push_back(line);
    return errors;
}

/// A display of its own, which a test can take away from under the game.
class OwnDisplay {
public:
    OwnDisplay() : _name(fmt::format(":{}", 90 + getpid() % 400)) {
        const std::string program = "/usr/bin/Xvfb", screen = "-screen", size = "0", depth = "1280x1024x24";
        std::vector<char*> words{const_cast<char*>(program.c_str()), const_cast<char*>(_name.c_str()),
                                 const_cast<char*>(screen.c_str()),  const_cast<char*>(size.c_str()),
                                 const_cast<char*>(depth.c_str()),   nullptr};
        if (posix_spawn(&_id, program.c_str(), nullptr, nullptr, words.data(), environ) != 0) _id = 0;
        const fs::path socket = "/tmp/.X11-unix/X" + _name.substr(1);
        Within(std::chrono::seconds(10), [&] { return fs::exists(socket); });
    }
    OwnDisplay(const OwnDisplay&) = delete;
    ~OwnDisplay() { Kill(); }

    bool IsUp() const { return _id != 0; }
    const std::string& Name() const { return _name; }
    void Kill() {
        if (_id == 0) return;
        kill(_id, SIGKILL);
        waitpid(_id, nullptr, 0);
        _id = 0;
    }

private:
    std::string _name;
    pid_t _id = 0;
};

// Closing the terminal that the game runs in, or any signal that asks it to end, saves first.
TEST(Kills, AHangUpOrAQuitSignalSavesBeforeTheGameEnds) {
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "the game needs a display: run this under xvfb-run";
    const fs::path game = Engine::Files::AssetFolder().parent_path() / "borea";
    for (const int signal : QuitSignals) {
        SCOPED_TRACE(strsignal(signal));
        const Base::TemporaryFolder folder;
        const fs::path data = folder / "data", log = folder / "log";
        GameRun run{game, data, log};
        ASSERT_TRUE(Within(std::chrono::seconds(90), [&] { return HasBuiltHome(Newest(data)); }))
            << Engine::Files::Read(log);
        ASSERT_TRUE(Within(std::chrono::seconds(30), [&] { return Unchanged(data) > SecondOfPlay; }));
        // The time played since then, at least, is saved only on the way out.
        const Base::Json played = Newest(data);
        run.Signal(signal);
        const int status = run.Wait();
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << HowItEnded(status);
        EXPECT_THAT(ErrorsIn(log), testing::IsEmpty());
        const Base::Json after = Newest(data);
        EXPECT_TRUE(HasBuiltHome(after));
        EXPECT_TRUE(after.value(SaveKey, "") != played.value(SaveKey, ""))
            << "the game ended without saving: the save is the one made before the signal";
    }
}

// The X server going away ends the game from inside the display's library; the game saves before it goes.
TEST(Kills, ALostDisplaySavesBeforeTheGameEnds) {
    const fs::path game = Engine::Files::AssetFolder().parent_path() / "borea";
    const Base::TemporaryFolder folder;
    const fs::path data = folder / "data", log = folder / "log";
    OwnDisplay display;
    ASSERT_TRUE(display.IsUp());
    const std::string before = std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "";
    setenv("DISPLAY", display.Name().c_str(), 1);
    GameRun run{game, data, log};
    before.empty() ? unsetenv("DISPLAY") : setenv("DISPLAY", before.c_str(), 1);
    ASSERT_TRUE(Within(std::chrono::seconds(90), [&] { return HasBuiltHome(Newest(data)); }))
        << Engine::Files::Read(log);
    std::this_thread::sleep_for(std::chrono::seconds(1));
    // The time played since then, at least, is saved only on the way out.
    const Base::Json played = Newest(data);
    display.Kill();
    ASSERT_TRUE(Within(std::chrono::seconds(30), [&] { return run.HasEnded(); })) << "the game outlived its display";
    const std::string said = Engine::Files::Read(log);
    EXPECT_THAT(said, testing::HasSubstr("the connection to the display is broken; the game saves and ends"));
    EXPECT_THAT(ErrorsIn(log), testing::IsEmpty());
    const Base::Json after = Newest(data);
    EXPECT_TRUE(HasBuiltHome(after));
    EXPECT_TRUE(after.value(SaveKey, "") != played.value(SaveKey, ""))
        << "the game ended without saving: the save is the one made before the display went";
}

// From the moment a start has counted itself to well after its first save, a signal is heard at once: the
// game quits and saves, and the next start reads what it left.
TEST(Kills, ASignalAtAnyStageOfTheStartQuitsAndSaves) {
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "the game needs a display: run this under xvfb-run";
    const fs::path game = Engine::Files::AssetFolder().parent_path() / "borea";
    const Base::TemporaryFolder folder;
    const fs::path data = folder / "data", log = folder / "log";
    Clock::duration toSaved;
    {
        const auto started = Clock::now();
        GameRun run{game, data, log};
        ASSERT_TRUE(Within(std::chrono::seconds(90), [&] { return HasBuiltHome(Newest(data)); }))
            << Engine::Files::Read(log);
        toSaved = Clock::now() - started;
        run.Signal(SIGTERM);
        ASSERT_EQ(run.Wait(), 0);
    }
    constexpr int Stages = 8;
    for (int stage = 0; stage <= Stages; ++stage) {
        const int signal = QuitSignals[stage % QuitSignals.size()];
        SCOPED_TRACE(fmt::format("{} at {} of {} of the start", strsignal(signal), stage, Stages));
        const Base::Json before = Newest(data);
        const auto count = before.value(CountKey, std::int64_t{0});
        GameRun run{game, data, log};
        Base::Json counted;
        ASSERT_TRUE(Within(toSaved * 3, [&] {
            counted = Newest(data);
            return counted.value(CountKey, std::int64_t{0}) > count;
        }));
        std::this_thread::sleep_for(toSaved * 2 * stage / Stages);
        // Once this start has saved its own game, and played a second since, the quit has something new to save. In
        // the later half of the stages the game is given that second. A start writes nothing before its first save in
        // play, which is the one that counts it.
        const auto hasSavedSince = [&] { return Newest(data).value(SaveKey, "") != before.value(SaveKey, ""); };
        const bool isLate = stage > Stages / 2;
        if (isLate) {
            EXPECT_TRUE(Within(std::chrono::seconds(30), [&] {
                return hasSavedSince() && Unchanged(data) > SecondOfPlay;
            })) << "the start never saved a game of its own";
        }
        const Base::Json played = Newest(data);
        const bool hasSomethingToSave = hasSavedSince() && Unchanged(data) > SecondOfPlay;
        run.Signal(signal);
        ASSERT_TRUE(Within(std::chrono::seconds(10), [&] { return run.HasEnded(); })) << "deaf to the signal";
        const int status = run.Wait();
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << HowItEnded(status);
        EXPECT_THAT(ErrorsIn(log), testing::IsEmpty());
        const Base::Json after = Newest(data);
        EXPECT_TRUE(HasBuiltHome(after));
        if (hasSomethingToSave) {
            EXPECT_TRUE(after.value(SaveKey, "") != played.value(SaveKey, ""))
                << "the game ended without saving: the save is the one made before the signal";
        }
    }
}

TEST(Kills, EachStartFindsTheLastCompletedSave) {
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "the game needs a display: run this under xvfb-run";
    const fs::path game = Engine::Files::AssetFolder().parent_path() / "borea";
    const Base::TemporaryFolder folder;
    const fs::path data = folder / "data", log = folder / "log";

    // A first, whole run measures how long the start and the quit take, and leaves a save of Home.
    auto started = Clock::now();
    Clock::duration toSaved, toEnded;
    {
        GameRun run{game, data, log};
        ASSERT_TRUE(Within(std::chrono::seconds(90), [&] { return HasBuiltHome(Newest(data)); }))
            << Engine::Files::Read(log);
        toSaved = Clock::now() - started;
        std::this_thread::sleep_for(std::chrono::seconds(2));
        started = Clock::now();
        run.Signal(SIGTERM);
        ASSERT_EQ(run.Wait(), 0);
        toEnded = Clock::now() - started;
    }
    ASSERT_THAT(ErrorsIn(log), testing::IsEmpty());
    Base::Json before = Newest(data);
    ASSERT_TRUE(HasBuiltHome(before));

    std::mt19937 random{std::random_device{}()};
    int killedStarting = 0, killedQuitting = 0, countedStarts = 0;
    for (int kill = 1; kill <= 200; ++kill) {
        SCOPED_TRACE(fmt::format("kill {}", kill));
        {
            GameRun run{game, data, log};
            started = Clock::now();
            if (random() % 2 == 0) {
                // Around the first saves: the count of sessions, then the scene as it begins to load.
                auto moment = std::uniform_int_distribution<Clock::rep>{0, (toSaved + toSaved / 4).count()};
                std::this_thread::sleep_until(started + Clock::duration{moment(random)});
                ++killedStarting;
            } else {
                // Around the save as it quits.
                ASSERT_TRUE(Within(toSaved * 3, [&] {
                    return Newest(data).value(CountKey, 0) > before[CountKey].get<std::int64_t>();
                }));
                auto moment = std::uniform_int_distribution<Clock::rep>{0, (toEnded + toEnded / 4).count()};
                run.Signal(QuitSignals[random() % QuitSignals.size()]);
                std::this_thread::sleep_until(Clock::now() + Clock::duration{moment(random)});
                ++killedQuitting;
            }
            run.Signal(SIGKILL);
            run.Wait();
        }

        // Each file is replaced whole, so the newest one is always readable and never older than the one before.
        Base::Json after;
        ASSERT_NO_THROW(after = Newest(data)) << Engine::Files::Read(data / "prefs.json");
        ASSERT_TRUE(HasBuiltHome(after));
        const auto count = after[CountKey].get<std::int64_t>(), previousCount = before[CountKey].get<std::int64_t>();
        ASSERT_THAT(count, testing::AnyOf(previousCount, previousCount + 1)) << "the start read an older file";
        countedStarts += count - previousCount;
        if (count == previousCount) ASSERT_EQ(after[SaveKey], before[SaveKey]) << "a save without its start";
        ASSERT_THAT(ErrorsIn(log), testing::IsEmpty());
        for (const auto& entry : fs::directory_iterator(data))
            ASSERT_THAT(entry.path().filename().string(), testing::Not(testing::HasSubstr("unreadable")));
        before = std::move(after);
    }
    EXPECT_GT(killedStarting, 50);
    EXPECT_GT(killedQuitting, 50);
    std::cout << fmt::format(
        "{} kills while starting, {} while quitting; {} of the starts had counted themselves; "
        "{} ms to the save of Home, {} ms to quit\n",
        killedStarting, killedQuitting, countedStarts, std::chrono::duration_cast<milliseconds>(toSaved).count(),
        std::chrono::duration_cast<milliseconds>(toEnded).count());

    // After all that, the game plays on from the last save and quits cleanly.
    GameRun run{game, data, log};
    ASSERT_TRUE(Within(std::chrono::seconds(90),
                       [&] { return Newest(data).value(CountKey, 0) == before[CountKey].get<std::int64_t>() + 1; }));
    std::this_thread::sleep_for(toSaved);
    run.Signal(SIGTERM);
    EXPECT_EQ(run.Wait(), 0);
    EXPECT_THAT(ErrorsIn(log), testing::IsEmpty());
    EXPECT_THAT(Newest(data).value(SaveKey, ""), testing::ContainsRegex("localitiesMarked[^]]*home"));
}

}  // namespace
}  // namespace Borea
