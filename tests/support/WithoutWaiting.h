#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <future>

namespace Base {

/// Does what may wait for a reader of a pipe at the name, on a thread of its own, whose failures carry only the traces
/// it sets itself. What still waits after five seconds fails the test, and is let go by a reader, so that the test ends
/// with that failure rather than hangs.
inline void WithoutWaitingAt(const std::filesystem::path& at, const std::function<void()>& what) {
    std::future<void> done = std::async(std::launch::async, what);
    if (done.wait_for(std::chrono::seconds(5)) == std::future_status::ready) return done.get();
    ADD_FAILURE() << "it waited for a reader of " << at;
    const int reader = ::open(at.c_str(), O_RDONLY | O_NONBLOCK);
    done.wait();
    if (reader >= 0) ::close(reader);
}

}  // namespace Base
