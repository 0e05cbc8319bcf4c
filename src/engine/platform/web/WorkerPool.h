#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>
#include <vector>

#include "base/Task.h"

namespace Engine {

/// Runs slow work, such as reading or inflating a file, away from the frame. Use it from the main thread.
class WorkerPool {
public:
    /// Without threads, work is done on the main thread at the next frame, in the order given, so that a run can be
    /// repeated exactly. That is the pool of an application that is provided with no other.
    explicit WorkerPool(int threadCount = 0);

    static WorkerPool& Current();

    /// Ends on the main thread in a later frame, with the work's result or failure. The work must own all that it
    /// uses and stay away from `Base::Runtime`. Work that has not begun when the application ends is dropped.
    template <class Work, class Result = std::invoke_result_t<Work&>>
    Base::Task<Result> RunAsync(Work work) {
        std::packaged_task<Result()> job(std::move(work));
        std::future<Result> outcome = job.get_future();
        co_await RunJobAsync(std::packaged_task<void()>(std::move(job)));
        co_return outcome.get();
    }

private:
    using Job = std::packaged_task<void()>;

    Base::Task<> RunJobAsync(Job job);
    void Serve(const std::stop_token& stop);

    std::mutex _mutex;
    std::condition_variable_any _hasJobs;
    std::deque<Job> _jobs;
    /// Last, so that they are stopped and joined before the rest goes.
    std::vector<std::jthread> _threads;
};

}  // namespace Engine
