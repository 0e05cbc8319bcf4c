/*
 * Halves the core count and publishes the result through the process environment.
 */
#include "engine/platform/SoftwareRenderer.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <thread>

namespace Engine {

void LimitSoftwareRendererThreads() {
    constexpr const char* Variable = "LP_NUM_THREADS";
    if (std::getenv(Variable)) return;
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    // `hardware_concurrency` may return 0 when the count is unknown, which becomes 2; 12 cores
    // give 6.
    const int threads = std::clamp(cores / 2, 2, 8);
    setenv(Variable, std::to_string(threads).c_str(), 0);
}

}  // namespace Engine
