/*
 * Hands jobs to threads through one queue guarded by `_mutex`, while the awaiting side checks once
 * a frame and so resumes between frames.
 */
#include "engine/platform/web/WorkerPool.h"

#include "engine/platform/Frames.h"

namespace Engine {

WorkerPool::WorkerPool(int threadCount) {
    for (int i = 0; i < threadCount; ++i) _threads.emplace_back([this](const std::stop_token& stop) { Serve(stop); });
}

WorkerPool& WorkerPool::Current() {
    return Base::Runtime::Current().Instance<WorkerPool>();
}

Base::Task<> WorkerPool::RunJobAsync(Job job) {
    if (_threads.empty()) {
        co_await NextFrame();
        co_return job();
    }
    // Taken before the job is moved into the queue, as only this future can tell afterwards that
    // it has run.
    const std::future<void> done = job.get_future();
    {
        const std::lock_guard lock(_mutex);
        _jobs.push_back(std::move(job));
    }
    _hasJobs.notify_one();
    do {
        co_await NextFrame();
    } while (done.wait_for(std::chrono::seconds(0)) != std::future_status::ready);
}

void WorkerPool::Serve(const std::stop_token& stop) {
    std::unique_lock lock(_mutex);
    // After a stop request the wait still returns true while jobs remain, so the second test is
    // what leaves them unrun.
    while (_hasJobs.wait(lock, stop, [this] { return !_jobs.empty(); }) && !stop.stop_requested()) {
        Job job = std::move(_jobs.front());
        _jobs.pop_front();
        lock.unlock();
        job();
        lock.lock();
    }
}

}  // namespace Engine
