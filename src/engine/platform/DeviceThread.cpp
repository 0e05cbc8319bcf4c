#include "engine/platform/DeviceThread.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace Engine::DeviceThread {
namespace {

std::atomic<std::thread::id> Owner;

}  // namespace

void Claim() {
    Owner.store(std::this_thread::get_id());
}

// A failure is not thrown: it may come from a destructor, and nothing that catches it could undo what the device did.
void Require(std::string_view what) {
    const std::thread::id here = std::this_thread::get_id();
    std::thread::id owner{};
    if (Owner.compare_exchange_strong(owner, here) || owner == here) return;
    std::fprintf(stderr,
                 "borea: %.*s on a thread that does not own the graphics device; only the thread that made its "
                 "context current may draw, show a frame, or make or free what the device holds\n",
                 static_cast<int>(what.size()), what.data());
    std::fflush(stderr);
    std::abort();
}

}  // namespace Engine::DeviceThread
