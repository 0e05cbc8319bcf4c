#include <benchmark/benchmark.h>

#include "base/RecordJson.h"
#include "model/world/World.h"

namespace Borea {
namespace {

constexpr int HurdleCount = 3000;

Shared<World> WoodedWorld() {
    List<Hurdle>::Vector hurdles;
    for (int i = 0; i < HurdleCount; ++i) {
        hurdles.push_back(Share(Hurdle{Format("pine-{0:D8}", i), "pine", 2, 1, 3, {"quest"}, {0, 1}}));
    }
    World::Builder world;
    world.Hurdles = std::move(hurdles);
    return world.Build();
}

void WorldWrite(benchmark::State& state) {
    const auto world = WoodedWorld();
    while (state.KeepRunning()) benchmark::DoNotOptimize(ToJson(world, JsonSettings::Save));
}
BENCHMARK(WorldWrite)->Unit(benchmark::kMillisecond);

void WorldRead(benchmark::State& state) {
    const std::string text = ToJson(WoodedWorld(), JsonSettings::Save);
    while (state.KeepRunning()) benchmark::DoNotOptimize(FromJson<World>(text, JsonSettings::Save));
}
BENCHMARK(WorldRead)->Unit(benchmark::kMillisecond);

void WorldChangeOneHurdle(benchmark::State& state) {
    const auto world = WoodedWorld();
    while (state.KeepRunning()) {
        World::Builder next{*world};
        next.Hurdles = world->Hurdles.WithAt(0, Share(*world->Hurdles[0]));
        benchmark::DoNotOptimize(next.Build());
    }
}
BENCHMARK(WorldChangeOneHurdle)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Borea
