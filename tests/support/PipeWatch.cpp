/*
 * Keeps a test from hanging on a named pipe whose other end nobody opens. A thread of its own
 * looks every 100 milliseconds at the system call that each other thread of the process is in, as
 * the kernel shows it under `/proc`, and remembers since when the same wait has lasted. A wait
 * that outlasts `Patience` fails the test and is ended by opening the pipe's other end. If the
 * thread still does not move, the whole process exits.
 */
#include "support/PipeWatch.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/uio.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace Base {
namespace {

using Clock = std::chrono::steady_clock;

constexpr auto Patience = std::chrono::seconds(2);

/// A thread in a system call on a named pipe.
struct Wait {
    std::string Call;  // the system call's number and arguments, as the kernel shows them
    std::filesystem::path Pipe;
    bool Writes = false;
    bool operator==(const Wait&) const = default;
};

std::optional<std::string> Link(const std::string& path) {
    std::array<char, 4096> target{};
    const ssize_t length = ::readlink(path.c_str(), target.data(), target.size() - 1);
    if (length <= 0) return std::nullopt;
    // `readlink` does not end the text with a zero, so its length has to come from the result.
    return std::string(target.data(), static_cast<std::size_t>(length));
}

bool IsNamedPipe(const std::filesystem::path& path) {
    struct stat facts{};
    // The link of an anonymous pipe or a socket is not an absolute path, so it is ruled out before
    // `lstat`.
    return path.is_absolute() && ::lstat(path.c_str(), &facts) == 0 && S_ISFIFO(facts.st_mode);
}

/// A text at an address of this process, read so that an address that is gone fails instead of crashing.
std::optional<std::string> TextAt(unsigned long address) {
    std::array<char, 4096> text{};
    // One byte less than the buffer is read, so the last stays zero and ends the text even if none
    // was found.
    const iovec local{text.data(), text.size() - 1};
    const iovec remote{reinterpret_cast<void*>(address), text.size() - 1};  // NOLINT(performance-no-int-to-ptr)
    if (::process_vm_readv(::getpid(), &local, 1, &remote, 1, 0) <= 0) {
        // The text may end near the end of what is mapped: read it a page at a time.
        const iovec small{reinterpret_cast<void*>(address), 256};  // NOLINT(performance-no-int-to-ptr)
        const iovec into{text.data(), 256};
        if (::process_vm_readv(::getpid(), &into, 1, &small, 1, 0) <= 0) return std::nullopt;
    }
    return std::string(text.data());
}

// The line holds the call's number, six arguments, the stack pointer and the program counter. A
// thread that is running shows a word in place of the number, and one blocked outside a system
// call shows -1; both give nothing.
std::optional<Wait> WaitOf(const std::string& task) {
    std::ifstream file("/proc/self/task/" + task + "/syscall");
    std::string line;
    if (!std::getline(file, line)) return std::nullopt;
    std::istringstream words(line);
    long call = -1;
    std::vector<unsigned long> arguments;
    if (!(words >> call) || call < 0) return std::nullopt;
    for (std::string word; arguments.size() < 6 && words >> word;) {
        char* end = nullptr;
        arguments.push_back(std::strtoul(word.c_str(), &end, 16));
        if (end == word.c_str()) return std::nullopt;
    }
    if (arguments.size() < 6) return std::nullopt;
    // Cuts off the last two words, the stack pointer and the program counter, which leaves the
    // number and the arguments for comparing one look with the next.
    const std::string shown = line.substr(0, line.rfind(' ', line.rfind(' ') - 1));

    const auto onDescriptor = [&](bool writes) -> std::optional<Wait> {
        const std::optional<std::string> target = Link("/proc/self/fd/" + std::to_string(arguments[0]));
        if (!target || !IsNamedPipe(*target)) return std::nullopt;
        return Wait{shown, *target, writes};
    };
    const auto onName = [&](unsigned long folder, unsigned long name, unsigned long flags) -> std::optional<Wait> {
        const std::optional<std::string> text = TextAt(name);
        if (!text || text->empty()) return std::nullopt;
        std::filesystem::path path = *text;
        if (path.is_relative()) {
            // The kernel shows the argument as an unsigned number, so the cast is needed to get
            // the negative `AT_FDCWD` back.
            const int at = static_cast<int>(folder);
            const std::optional<std::string> base =
                Link(at == AT_FDCWD ? "/proc/self/cwd" : "/proc/self/fd/" + std::to_string(at));
            if (!base) return std::nullopt;
            path = std::filesystem::path(*base) / path;
        }
        if (!IsNamedPipe(path)) return std::nullopt;
        // Opening for both reading and writing counts as writing here.
        return Wait{shown, path, (flags & O_ACCMODE) != O_RDONLY};
    };
    switch (call) {
        case SYS_read:
        case SYS_readv:
        case SYS_pread64: return onDescriptor(false);
        case SYS_write:
        case SYS_writev:
        case SYS_pwrite64: return onDescriptor(true);
#ifdef SYS_open
        // Not every architecture has this call. It takes no folder, so its arguments sit one place
        // earlier than those of `openat`.
        case SYS_open: return onName(static_cast<unsigned long>(AT_FDCWD), arguments[0], arguments[1]);
#endif
        case SYS_openat: return onName(arguments[0], arguments[1], arguments[2]);
        default: return std::nullopt;
    }
}

std::vector<std::string> Tasks() {
    std::vector<std::string> tasks;
    const std::string own = std::to_string(::gettid());
    std::error_code error;
    // With an error code, a folder that cannot be opened gives an empty list instead of an
    // exception in the watching thread.
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/task", error)) {
        if (entry.path().filename() != own) tasks.push_back(entry.path().filename());
    }
    return tasks;
}

/// Opens the pipe's other end: a writer's is read out until the thread has gone on, a reader's is closed at once,
/// which gives it the end of the file.
void LetGo(const std::string& task, const Wait& wait) {
    // `O_NONBLOCK` keeps the watcher from getting stuck on the same pipe. If the open fails, the
    // loop below only waits for the thread to move on, for ten seconds at most.
    const int end = ::open(wait.Pipe.c_str(), (wait.Writes ? O_RDONLY : O_WRONLY) | O_NONBLOCK | O_CLOEXEC);
    const Clock::time_point until = Clock::now() + std::chrono::seconds(10);
    std::array<char, 65536> drained{};
    while (Clock::now() < until && WaitOf(task) == wait) {
        if (end >= 0 && wait.Writes) {
            // Reads until the pipe is empty for now. A writer with more to say than the pipe holds
            // fills it again, and the outer loop then drains it once more.
            while (::read(end, drained.data(), drained.size()) > 0) {
            }
        }
        if (end >= 0 && !wait.Writes) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (end >= 0) ::close(end);
    // The thread may need a moment to wake after the close, so it gets up to 100 looks of 50
    // milliseconds, 5 seconds in all.
    for (int look = 0; look < 100 && WaitOf(task) == wait; ++look) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (WaitOf(task) != wait) return;
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    std::fprintf(stderr, "[  FAILED  ] %s.%s: thread %s still waits on the pipe %s; the tests end here\n",
                 test ? test->test_suite_name() : "?", test ? test->name() : "?", task.c_str(), wait.Pipe.c_str());
    std::fflush(stderr);
    // Leaves without running destructors or exit handlers, since one that joins the stuck thread
    // would never return.
    std::_Exit(1);
}

}  // namespace

PipeWatch::PipeWatch() : _thread([this] { Run(); }) {}

PipeWatch::~PipeWatch() {
    {
        // Set under the lock, so that `Run` cannot miss the wake between its test and its sleep.
        // `Run` lets go of the lock only while it waits, so this can block until a `LetGo` in
        // progress is done.
        const std::lock_guard lock(_mutex);
        _isStopping = true;
    }
    _wake.notify_all();
    _thread.join();
}

void PipeWatch::Run() {
    std::map<std::string, std::pair<Wait, Clock::time_point>> waits;
    std::unique_lock lock(_mutex);
    // Returns false when the time runs out, which starts a round, and true once the watch is
    // stopping.
    while (!_wake.wait_for(lock, std::chrono::milliseconds(100), [this] { return _isStopping; })) {
        std::map<std::string, std::pair<Wait, Clock::time_point>> now;
        for (const std::string& task : Tasks()) {
            const std::optional<Wait> wait = WaitOf(task);
            if (!wait) continue;
            const auto seen = waits.find(task);
            // The start time is kept only if the call, its arguments, the pipe and the direction
            // are unchanged; anything else starts the clock again.
            const bool isSame = seen != waits.end() && seen->second.first == *wait;
            now[task] = {*wait, isSame ? seen->second.second : Clock::now()};
        }
        // Threads that no longer wait drop out here, so their old start times cannot count against
        // a later wait.
        waits = std::move(now);
        for (const auto& [task, wait] : waits) {
            // Once the test has failed, each later wait is let go at once, so that it ends within seconds.
            if (!_hasFailed && Clock::now() - wait.second < Patience) continue;
            // The exchange lets only the first long wait add a failure, however many follow.
            if (!std::exchange(_hasFailed, true)) {
                ADD_FAILURE() << "thread " << task << " has waited for the other end of the pipe "
                              << wait.first.Pipe.string() << " (in the system call " << wait.first.Call << ")";
            }
            LetGo(task, wait.first);
            // `LetGo` can take seconds, which makes the noted times stale, so the next round
            // starts afresh. Clearing also destroys the entry that `task` and `wait` refer to, so
            // the loop must end at once.
            waits.clear();
            break;
        }
    }
}

}  // namespace Base
