/*
 * Checks when coroutine tasks start, resume, fail, get cancelled and let go of their owners. Small
 * coroutines wait for a given task and then leave a trace or throw, and the tests complete that
 * task by hand through a CompletionSource, so every step happens inside a known call. The console
 * capture shows which failures were logged.
 */
#include "base/Task.h"

#include <gmock/gmock.h>

#include "support/ConsoleCapture.h"

namespace Base {
namespace {

using testing::ElementsAre;
using Trace = std::vector<std::string>;

// The name is taken by value because the coroutine outlives the call; the trace must outlive the
// task. Locals are destroyed as the body ends, so "cleaned" follows the name.
Task<> Note(Task<> task, Trace* trace, std::string name) {
    const Finally cleanUp([&] { trace->push_back(name + " cleaned"); });
    co_await task;
    trace->push_back(name);
}

Task<int> FailAfter(Task<> task) {
    co_await task;
    throw InvalidOperationError("broken");
}

// Makes End callable from a test, which can then end the lifetime while a task still holds the
// object.
struct Owner : Lifetime {
    using Lifetime::End;

    Task<> TouchDeadAfter(Task<> task) {
        co_await task;
        // Touches the owner's memory after the wait, so the task must have kept it allocated.
        ++Touches;
        throw DeadObjectError("dead");
    }

    int Touches = 0;
};

TEST(Task, StartsAtOnceAndResumesInsideTheCallThatCompletesIt) {
    Trace trace;
    EXPECT_TRUE(Note(Task<int>::FromResult(1), &trace, "finished").IsCompleted());

    const CompletionSource<> source;
    Note(Note(source.Task(), &trace, "inner"), &trace, "outer").Forget();
    Note(source.Task(), &trace, "second").Forget();
    // Drops what the finished task at the top has already written.
    trace.clear();
    EXPECT_TRUE(source.TrySetResult());
    // Everything runs before TrySetResult returns, in the order of waiting. inner cleans up before
    // outer resumes, and that whole chain ends before second gets its turn.
    EXPECT_THAT(trace, ElementsAre("inner", "inner cleaned", "outer", "outer cleaned", "second", "second cleaned"));
    EXPECT_FALSE(source.TrySetCancelled());
}

TEST(Task, AFailureNobodyAwaitsIsLoggedOnceAndCancellationNever) {
    const ConsoleCapture console;
    const CompletionSource<> source;
    const CancellationSource cancellation;
    // Three endings: a forgotten failure, which is logged, a wait that ends in cancellation, which
    // is not, and a failure handed over by Settled, which counts as handled.
    FailAfter(source.Task()).Forget();
    FailAfter(CompletionSource<>(cancellation.Token()).Task()).Forget();
    const auto handled = FailAfter(source.Task()).Settled();

    cancellation.Cancel();
    source.TrySetResult();
    EXPECT_EQ(MessageOf(handled.Result()), "broken");
    EXPECT_THAT(console.Errors, ElementsAre("InvalidOperationError: broken"));

    (void)FailAfter({});
    // A failed task that is simply dropped, without Forget, is logged as well.
    EXPECT_EQ(console.Errors.size(), 2u);
}

TEST(Task, KeepsItsOwnerAndEndsQuietlyOnlyWhenThatOwnerIsDestroyed) {
    const CompletionSource<> source;
    auto destroyed = std::make_shared<Owner>();
    const auto living = std::make_shared<Owner>();
    const Task<> quiet = destroyed->TouchDeadAfter(source.Task());
    const Task<> loud = living->TouchDeadAfter(source.Task());
    const Task<> owned = CompletionSource<>(destroyed.get()).Task();

    destroyed->End();
    EXPECT_EQ(owned.Status(), TaskStatus::Cancelled);
    // Gives up the test's only strong reference at the end of this statement, so from here on just
    // the waiting coroutine keeps the owner.
    const std::weak_ptr<Owner> memory = std::exchange(destroyed, nullptr);
    EXPECT_FALSE(memory.expired());

    source.TrySetResult();
    EXPECT_TRUE(memory.expired());
    // Both flows throw the same error. It turns into a cancellation where the owner has ended and
    // stays a failure where the owner lives.
    EXPECT_EQ(quiet.Status(), TaskStatus::Cancelled);
    EXPECT_THROW(std::rethrow_exception(loud.Failure()), DeadObjectError);
}

TEST(Task, UnfinishedFlowsEndWithTheRuntimeBeforeItsInstances) {
    // An instance held by the runtime that notes, as it is destroyed, whether the flow's owner had
    // already gone. That pins the order: flows first, instances second.
    struct Witness {
        ~Witness() { *FlowWasGone = Flow.expired(); }
        std::weak_ptr<Owner> Flow;
        bool* FlowWasGone;
    };
    const CompletionSource<> source;
    Trace trace;
    bool flowWasGone = false;
    {
        Runtime runtime;
        // Declared after the runtime and so released before it, which leaves the unfinished flow
        // as the owner's last holder.
        const auto owner = std::make_shared<Owner>();
        runtime.Instance<Witness>().Flow = owner;
        runtime.Instance<Witness>().FlowWasGone = &flowWasGone;
        Note(owner->TouchDeadAfter(source.Task()), &trace, "dropped").Forget();
    }
    // Completing the source this late must not resume the dropped flow.
    source.TrySetResult();
    EXPECT_TRUE(flowWasGone);
    EXPECT_TRUE(trace.empty());
}

TEST(Task, RacesAgainstAToken) {
    const CancellationSource parent;
    const auto linked = CancellationSource::LinkedTo({parent.Token()});
    const CompletionSource<int> source;
    const Task<> plain = Task<>(source.Task()).OrCancelledBy(linked.Token());
    const Task<int> lost = source.Task().OrCancelledBy(linked.Token());
    // Nobody cancels this temporary source, so the task simply follows the result.
    const Task<int> won = source.Task().OrCancelledBy(CancellationSource().Token());

    // Reaches the linked token through its parent, so lost is settled before the 7 arrives.
    parent.Cancel();
    source.TrySetResult(7);
    EXPECT_EQ(plain.Status(), TaskStatus::Succeeded);
    EXPECT_EQ(lost.Status(), TaskStatus::Cancelled);
    EXPECT_EQ(won.Result(), 7);
}

TEST(Task, WhenAllWaitsForEveryTaskAndPrefersAFailureToACancellation) {
    const CompletionSource<> first, last;
    const std::vector<Task<>> tasks{last.Task(), FailAfter(first.Task())};
    const Task<> all = WhenAll(tasks);
    const Task<int> any = WhenAny(tasks);

    first.TrySetResult();
    // WhenAny gives the index of the first task to finish, and a failed one counts.
    EXPECT_EQ(any.Result(), 1);
    EXPECT_FALSE(all.IsCompleted());
    // The cancellation comes last, yet the earlier failure decides the outcome of WhenAll.
    last.TrySetCancelled();
    EXPECT_EQ(MessageOf(all.Failure()), "broken");
}

}  // namespace
}  // namespace Base
