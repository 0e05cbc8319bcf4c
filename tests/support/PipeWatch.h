#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace Base {

/// Watches every thread of the test for one that waits on a named pipe, in opening it or in reading or writing it: a
/// game never waits for the other end of a pipe. One that has waited two seconds fails the test, and is let go by an
/// other end that the watch opens (and, for a writer, reads out), so that the test ends with that failure; so is every
/// later one at once. One that cannot be let go ends the process, so that no test ever hangs on a pipe.
class PipeWatch {
public:
    PipeWatch();
    PipeWatch(const PipeWatch&) = delete;
    ~PipeWatch();

private:
    /// Looks every tenth of a second until stopped.
    void Run();

    std::mutex _mutex;
    std::condition_variable _wake;
    bool _isStopping = false;
    bool _hasFailed = false;
    std::thread _thread;
};

}  // namespace Base
