#include "engine/desktop/Endings.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <mutex>
#include <string_view>
#include <system_error>
#include <thread>

#include "base/Runtime.h"

namespace Engine::Endings {
namespace {

std::atomic<int> received{0};
std::atomic<bool> hasEnded{false};
/// The signal handler wakes the watch through this, as the one safe way a handler has to tell a thread.
int wake[2] = {-1, -1};
std::function<void()> lastSave;

/// Only what a signal handler may call.
void Say(std::string_view line) {
    [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, line.data(), line.size());
}

void OnSignal(int signal) {
    if (received.exchange(signal) != 0 || hasEnded.load()) {
        Say("borea: a second signal ends the game at once\n");
        _exit(128 + signal);
    }
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = write(wake[1], &byte, 1);
}

/// Ends a game that does not quit in time after a signal.
void Watch() {
    char byte = 0;
    while (read(wake[0], &byte, 1) < 0 && errno == EINTR) {
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(QuitSeconds);
    while (!hasEnded.load() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (hasEnded.load()) return;
    Say("borea: the game did not quit in time after a signal and ends without its last save\n");
    _exit(128 + received.load());
}

/// Ends a game whose teardown, after its last save, does not end in time: a destructor that waits on a thread that
/// never finishes would otherwise keep the process, and with it the hold on the data folder, for good.
void WatchTeardown(int status) {
    std::this_thread::sleep_for(std::chrono::seconds(QuitSeconds));
    Say("borea: the game did not end in time after its last save and ends now\n");
    _exit(status);
}

int OnLostDisplay(void*) {
    static std::atomic<bool> isSaving{false};
    if (!isSaving.exchange(true)) {
        Say("borea: the connection to the display is broken; the game saves and ends\n");
        Base::Guarded([] {
            if (lastSave) lastSave();
        });
    }
    _exit(EXIT_FAILURE);
}

}  // namespace

void CatchQuitSignals() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (pipe2(wake, O_CLOEXEC) == 0) std::thread(Watch).detach();
    });
    struct sigaction action{};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGHUP, SIGINT, SIGTERM, SIGQUIT}) sigaction(signal, &action, nullptr);
}

int QuitSignal() {
    return received.load();
}

void Ended(int status) {
    if (hasEnded.exchange(true)) return;
    try {
        std::thread(WatchTeardown, status).detach();
    } catch (const std::system_error&) {
        Say("borea: the end of the game cannot be watched\n");
    }
}

void SaveOnLostDisplay(std::function<void()> save) {
    using Handler = int (*)(void*);
    lastSave = std::move(save);
    // The window's library loads the display's at run time; without it loaded there is no display of that kind.
    void* library = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
    if (!library) return;
    const auto setHandler = reinterpret_cast<Handler (*)(Handler)>(dlsym(library, "XSetIOErrorHandler"));
    if (setHandler) setHandler(OnLostDisplay);
}

}  // namespace Engine::Endings
