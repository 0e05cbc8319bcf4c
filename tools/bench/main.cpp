#include <benchmark/benchmark.h>

#include "base/Runtime.h"

// Each other file of this folder registers its own benchmarks with `BENCHMARK`.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
    const Base::Runtime runtime;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
