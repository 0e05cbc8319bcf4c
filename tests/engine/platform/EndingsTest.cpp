#include "engine/desktop/Endings.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <thread>

#include "engine/platform/DiskFileSystem.h"
#include "support/TemporaryFolder.h"

namespace Engine {
namespace {

using Clock = std::chrono::steady_clock;

/// How long a game stuck in a step has to quit after a signal, as the player is told.
constexpr int QuitSeconds = 15;

// Each runs in a process of its own, which an alarm ends by its signal if the game's own ending never comes.
class QuitSignals : public testing::Test {
protected:
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

// A signal only asks: the game goes on to save, and ends when it has quit, with its own word.
TEST_F(QuitSignals, EachSignalLeavesTheGameToSaveAndEndByItself) {
    for (const int signal : {SIGHUP, SIGINT, SIGTERM, SIGQUIT}) {
        SCOPED_TRACE(strsignal(signal));
        EXPECT_EXIT(
            {
                Endings::CatchQuitSignals();
                alarm(QuitSeconds + 10);
                raise(signal);
                // As long as a save takes on a slow disk.
                usleep(500'000);
                if (Endings::QuitSignal() != signal) _exit(3);
                Endings::Ended();
                usleep(100'000);
                _exit(7);
            },
            testing::ExitedWithCode(7), "");
    }
}

// Stuck in a long step, the game ends at the second signal without waiting for the first to be heard.
TEST_F(QuitSignals, ASecondSignalEndsTheGameAtOnce) {
    EXPECT_EXIT(
        {
            Endings::CatchQuitSignals();
            alarm(QuitSeconds / 3);
            raise(SIGTERM);
            if (Endings::QuitSignal() != SIGTERM) _exit(3);
            raise(SIGINT);
            for (;;) pause();
        },
        testing::ExitedWithCode(128 + SIGINT), "a second signal ends the game at once");
}

// A game that a hang-up asked to quit, and that never does, is ended once its time to quit is up, and not before.
TEST_F(QuitSignals, AGameThatDoesNotQuitInTimeIsEnded) {
    const auto started = Clock::now();
    EXPECT_EXIT(
        {
            Endings::CatchQuitSignals();
            alarm(QuitSeconds + 10);
            raise(SIGHUP);
            if (Endings::QuitSignal() != SIGHUP) _exit(3);
            for (;;) pause();
        },
        testing::ExitedWithCode(128 + SIGHUP), "did not quit in time after a signal");
    EXPECT_GE(Clock::now() - started, std::chrono::seconds(QuitSeconds));
}

// Once its last save is written, the game ends within 15 seconds whatever its teardown does, here a destructor that
// waits for a thread that spins, and the next game can take the data folder at once.
TEST_F(QuitSignals, AGameWhoseTeardownHangsEndsAfterItsLastSave) {
    // The game's own process holds the folder. It is the test started again, as a process with threads is not
    // forked, and is told the folder by its environment, so that both name the same one.
    constexpr const char* HeldFolder = "BOREA_TEST_HELD_FOLDER";
    std::optional<Base::TemporaryFolder> made;
    if (!std::getenv(HeldFolder)) setenv(HeldFolder, made.emplace().Path().c_str(), 1);
    const std::filesystem::path folder = std::getenv(HeldFolder);
    const auto started = Clock::now();
    EXPECT_EXIT(
        {
            Endings::CatchQuitSignals();
            alarm(15 + 10);
            const std::shared_ptr<void> hold = DiskFileSystem().Lock(folder);
            Endings::Ended();
            std::thread spinning([] {
                for (volatile bool forever = true; forever;) {
                }
            });
            spinning.join();
        },
        testing::ExitedWithCode(0), "did not end in time after its last save");
    unsetenv(HeldFolder);
    EXPECT_LE(Clock::now() - started, std::chrono::seconds(15 + 2));
    EXPECT_NO_THROW(DiskFileSystem().Lock(folder)) << "the folder is still held";
}

}  // namespace
}  // namespace Engine
