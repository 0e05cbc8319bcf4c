/*
 * Checks that work handed to a pool completes within an application's frame, with threads or
 * without.
 */
#include "engine/platform/web/WorkerPool.h"

#include <gmock/gmock.h>

#include "engine/scene/Application.h"

namespace Engine {
namespace {

TEST(WorkerPoolTest, WithoutThreadsWorkIsDoneInOrderAtTheNextFrame) {
    Application app;
    std::string done;
    const auto first = WorkerPool::Current().RunAsync([&] { done += 'a'; });
    // Gives back the whole string after its own letter, so "ab" also proves that the first job ran
    // before it.
    const auto second = WorkerPool::Current().RunAsync([&] { return done += 'b'; });
    EXPECT_EQ(done, "");
    app.Step();
    EXPECT_EQ(second.Result(), "ab");
}

TEST(WorkerPoolTest, WithThreadsResultsAndFailuresComeBackInAFrame) {
    Application app;
    WorkerPool& pool = app.Provide(std::make_shared<WorkerPool>(2));
    const auto thread = pool.RunAsync([] { return std::this_thread::get_id(); });
    const auto failing = pool.RunAsync([]() -> int { throw IoError("disk full"); });
    // A worker may be done already, but its result arrives only in a Step, so this does not race.
    EXPECT_FALSE(thread.IsCompleted());
    while (!thread.IsCompleted() || !failing.IsCompleted()) app.Step();
    EXPECT_NE(thread.Result(), std::this_thread::get_id());
    EXPECT_THROW(failing.Result(), IoError);
}

}  // namespace
}  // namespace Engine
