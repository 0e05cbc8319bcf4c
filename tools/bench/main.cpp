#include <benchmark/benchmark.h>

#include "base/Runtime.h"
#include "engine/platform/SoftwareRenderer.h"

// Each other file of this folder registers its own benchmarks with `BENCHMARK`. The software device is given as many
// threads as the game's window gives it.
int main(int argc, char** argv) {
    Engine::LimitSoftwareRendererThreads();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
    const Base::Runtime runtime;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
