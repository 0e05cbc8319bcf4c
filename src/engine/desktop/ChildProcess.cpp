/*
 * Runs a program with its standard output on a pipe, which Poll empties into a string without
 * blocking. Wait repeats Poll until the program has ended, and the destructor kills one that is
 * still running.
 */
#include "engine/desktop/ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/platform/Files.h"

namespace Engine {

ChildProcess::ChildProcess(std::vector<std::string> command) {
    std::vector<char*> words;
    for (std::string& word : command) words.push_back(word.data());
    words.push_back(nullptr);

    int ends[2];
    // Close-on-exec keeps both ends out of the new program; the copy made onto its standard output
    // does not inherit the flag.
    if (pipe2(ends, O_CLOEXEC) != 0) Files::ThrowLastError("start", command.front());
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    const int failure = posix_spawnp(&_id, words.front(), &actions, nullptr, words.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);
    if (failure) {
        close(ends[0]);
        // posix_spawnp returns its error instead of setting errno.
        errno = failure;
        Files::ThrowLastError("start", command.front());
    }
    _pipe = ends[0];
    fcntl(_pipe, F_SETFL, O_NONBLOCK);
}

ChildProcess::~ChildProcess() {
    if (!_ended) {
        kill(_id, SIGKILL);
        waitpid(_id, nullptr, 0);
    }
    close(_pipe);
}

bool ChildProcess::Poll() {
    // Checked before reading, so that what the program wrote before it ended is still collected
    // below. If waitpid fails, status stays -1 and counts as no success.
    if (int status = -1; !_ended && waitpid(_id, &status, WNOHANG) != 0) {
        _ended = true;
        _succeeded = status == 0;
    }
    std::array<char, 4096> block;
    for (ssize_t count; (count = read(_pipe, block.data(), block.size())) > 0;) _output.append(block.data(), count);
    return _ended;
}

void ChildProcess::Wait() {
    constexpr int PatienceMilliseconds = 10;
    for (pollfd output{_pipe, POLLIN, 0}; !Poll();) poll(&output, 1, PatienceMilliseconds);
}

}  // namespace Engine
