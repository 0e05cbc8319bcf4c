#pragma once

#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace Engine {

/// A second GL context that shares the objects of the one current here, current on a thread of its own, which runs
/// one job at a time while this thread goes on. Objects made by a job belong to the share group, except for vertex
/// arrays and framebuffers, which are the context's own; whoever makes those has a job destroy them.
class SharedContext {
public:
    /// Empty unless the current context was made through EGL and another can be made current without a surface.
    static std::unique_ptr<SharedContext> Make();

    SharedContext(const SharedContext&) = delete;
    /// Waits for the job, if one is running, and lets the context go.
    ~SharedContext();

    /// Starts the job on the context's thread. The last one must have been waited for.
    void Start(std::function<void()> job);
    /// Returns when the job has ended, and throws what it threw.
    void Wait();
    /// Starts the job and waits for it.
    void Run(std::function<void()> job);

private:
    SharedContext(void* display, void* context);
    void Serve();

    // EGL's handles.
    void* _display;
    void* _context;
    std::mutex _mutex;
    std::condition_variable _changed;
    std::function<void()> _job;
    bool _isRunning = false;
    bool _isStopping = false;
    /// Whether the thread made the context current, once it has tried.
    std::optional<bool> _isCurrent;
    std::exception_ptr _failure;
    std::thread _thread;
};

}  // namespace Engine
