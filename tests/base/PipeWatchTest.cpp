#include <gtest/gtest-spi.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>

#include "support/PipeWatch.h"
#include "support/TemporaryFolder.h"

// The watch that every test runs under: a test that waits on a pipe fails within seconds, and goes on to its end.

namespace Base {
namespace {

/// Opens a pipe that nobody holds the other end of, as a game must never do, and tells how long that took.
std::chrono::steady_clock::duration WaitForTheOtherEnd(int flags) {
    const TemporaryFolder folder;
    const std::filesystem::path pipe = folder / "events.log";
    EXPECT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const auto started = std::chrono::steady_clock::now();
    int opened = -1;
    EXPECT_NONFATAL_FAILURE_ON_ALL_THREADS(opened = ::open(pipe.c_str(), flags | O_CLOEXEC),
                                           "has waited for the other end of the pipe");
    if (opened >= 0) ::close(opened);
    return std::chrono::steady_clock::now() - started;
}

TEST(PipeWatch, AWriterThatWaitsForAReaderFailsTheTestWithinSeconds) {
    EXPECT_LT(WaitForTheOtherEnd(O_WRONLY), std::chrono::seconds(5));
}

TEST(PipeWatch, AReaderThatWaitsForAWriterFailsTheTestWithinSeconds) {
    EXPECT_LT(WaitForTheOtherEnd(O_RDONLY), std::chrono::seconds(5));
}

}  // namespace
}  // namespace Base
