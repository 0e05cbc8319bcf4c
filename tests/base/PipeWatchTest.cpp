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

TEST(PipeWatch, AWaitForTheOtherEndOfAPipeFailsTheTestWithinSeconds) {
    const TemporaryFolder folder;
    const std::filesystem::path pipe = folder / "events.log";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const struct {
        const char* What;
        int Flags;
    } waits[] = {{"a writer", O_WRONLY}, {"a reader", O_RDONLY}};
    for (const auto& [what, flags] : waits) {
        SCOPED_TRACE(what);
        const auto started = std::chrono::steady_clock::now();
        int opened = -1;
        EXPECT_NONFATAL_FAILURE_ON_ALL_THREADS(opened = ::open(pipe.c_str(), flags | O_CLOEXEC),
                                               "has waited for the other end of the pipe");
        if (opened >= 0) ::close(opened);
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
    }
}

}  // namespace
}  // namespace Base
