#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/platform/Files.h"
#include "engine/platform/OffscreenSurface.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/Application.h"
#include "engine/scene/Assets.h"
#include "engine/scene/templates/Template.h"

namespace {

using namespace Engine;
using Milliseconds = std::chrono::duration<double, std::milli>;

std::shared_ptr<IAssets> CookedAssets() {
    return std::make_shared<FolderAssets>(Files::AssetFolder());
}

/// A whole frame of the clearing and its 2,000 trees at 540x960, until the last pixel is done. The budget is 12 ms.
void RenderClearing(benchmark::State& state, RenderQuality quality) {
    Application app(CookedAssets());
    app.Provide<Surface>(std::make_shared<OffscreenSurface>());
    app.Instance<RenderSettings>().Quality = quality;
    Template::Load("Showcase/Clearing").Instantiate();
    FrameRenderer& renderer = app.Instance<FrameRenderer>();
    // On a busy machine the fastest frame says more than the mean.
    Milliseconds fastest = Milliseconds::max();
    const auto frame = [&] {
        const auto start = std::chrono::steady_clock::now();
        app.Step();
        renderer.Draw();
        renderer.WaitUntilDrawn();
        fastest = std::min<Milliseconds>(fastest, std::chrono::steady_clock::now() - start);
    };
    for (int warmUp = 0; warmUp < 10; ++warmUp) frame();
    while (state.KeepRunning()) frame();
    state.counters["fastest_ms"] = fastest.count();
    state.counters["draws"] = renderer.Statistics().DrawCalls;
    state.counters["triangles"] = renderer.Statistics().Triangles;
}

void TimeAllThreads(benchmark::internal::Benchmark* benchmark) {
    benchmark->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
}

BENCHMARK_CAPTURE(RenderClearing, Low, RenderQuality::Low)->Apply(TimeAllThreads);
BENCHMARK_CAPTURE(RenderClearing, Medium, RenderQuality::Medium)->Apply(TimeAllThreads);
BENCHMARK_CAPTURE(RenderClearing, High, RenderQuality::High)->Apply(TimeAllThreads);

/// Finding what is in sight in a square forest with that many trees to a side. It should hardly grow with the forest.
void CullForest(benchmark::State& state) {
    Application app(CookedAssets());
    const auto side = static_cast<int>(state.range());
    for (int tree = 0; tree < side * side; ++tree) {
        const Ref<SceneObject> object = SceneObject::Create("Fir");
        const int row = tree / side;
        object->SetPosition(Vector3{tree % side - side / 2.f, 0, row - side / 2.f} * 2);
        object->AddComponent<MeshRenderer>()->SetModel("Fir");
    }
    Viewpoint viewpoint;
    viewpoint.Orbit({}, 0, 50, 24);
    DrawList list;
    const auto collect = [&] {
        list.Begin(viewpoint, Sunlight::Usual());
        app.Instance<RenderWorld>().Collect(list);
    };
    collect();
    while (state.KeepRunning()) collect();
    state.counters["kept"] = static_cast<double>(list.Meshes().size());
}
BENCHMARK(CullForest)->Arg(45)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
