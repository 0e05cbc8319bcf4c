#include "engine/desktop/Endings.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <chrono>
#include <csignal>

namespace Engine {
namespace {

using Clock = std::chrono::steady_clock;

// Each runs in a process of its own, which an alarm ends by its signal if the game's own ending never comes.
class QuitSignals : public testing::Test {
protected:
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

// Stuck in a long step, the game ends at the second signal without waiting for the first to be heard.
TEST_F(QuitSignals, ASecondSignalEndsTheGameAtOnce) {
    EXPECT_EXIT(
        {
            Endings::CatchQuitSignals();
            alarm(Endings::QuitSeconds / 3);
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
            alarm(Endings::QuitSeconds + 10);
            raise(SIGHUP);
            if (Endings::QuitSignal() != SIGHUP) _exit(3);
            for (;;) pause();
        },
        testing::ExitedWithCode(128 + SIGHUP), "did not quit in time after a signal");
    EXPECT_GE(Clock::now() - started, std::chrono::seconds(Endings::QuitSeconds));
}

}  // namespace
}  // namespace Engine
