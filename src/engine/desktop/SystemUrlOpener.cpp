#include "engine/desktop/SystemUrlOpener.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <thread>

#include "base/Runtime.h"
#include "base/Text.h"

namespace Engine {
namespace {

/// How often the opener is looked at while it is waited for.
constexpr auto PollInterval = std::chrono::milliseconds(10);

/// Starts the program with the address as its one argument, its output thrown away; 0 when it cannot be started.
pid_t Start(const std::string& program, const std::string& url, std::string& failure) {
    std::string name = program, address = url;
    char* words[] = {name.data(), address.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t id = 0;
    const int error = posix_spawnp(&id, program.c_str(), &actions, nullptr, words, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error == 0) return id;
    failure = std::strerror(error);
    return 0;
}

}  // namespace

bool SystemUrlOpener::Open(const std::string& url) {
    constexpr std::array<std::string_view, 3> Schemes{"https://", "http://", "mailto:"};
    if (std::ranges::none_of(Schemes, [&](auto scheme) { return Base::StartsWithIgnoreCase(url, scheme); })) {
        Base::Console::Warning(fmt::format("cannot open {}: not a web or mail address", url));
        return false;
    }
    std::string failure;
    const pid_t id = Start(_program, url, failure);
    if (id == 0) {
        Base::Console::Warning(fmt::format("cannot open {}: {} does not start: {}", url, _program, failure));
        return false;
    }
    const auto deadline = std::chrono::steady_clock::now() + _patience;
    for (int status = 0;; std::this_thread::sleep_for(PollInterval)) {
        if (waitpid(id, &status, WNOHANG) == id) {
            if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return true;
            Base::Console::Warning(fmt::format("cannot open {}: {} found nothing to open it with", url, _program));
            return false;
        }
        if (std::chrono::steady_clock::now() >= deadline) break;
    }
    // Still at work: it is reaped whenever it ends, so that it leaves nothing behind.
    std::thread([id] { waitpid(id, nullptr, 0); }).detach();
    return true;
}

}  // namespace Engine
