#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <typeinfo>

#include "app/GameComponents.h"
#include "engine/platform/Files.h"
#include "engine/platform/OffscreenSurface.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/Application.h"
#include "engine/scene/Assets.h"
#include "engine/scene/templates/ComponentRegistry.h"
#include "engine/scene/templates/Template.h"
#include "presentation/environment/EnvironmentBehaviour.h"

namespace {

using namespace Engine;
using Milliseconds = std::chrono::duration<double, std::milli>;

std::shared_ptr<IAssets> CookedAssets() {
    return std::make_shared<FolderAssets>(Files::AssetFolder());
}

/// Reports how long frames took: the mean is the benchmark's own time; these add the fastest, the median and the
/// slowest but one in a hundred, which a busy machine moves less and more than the mean.
void CountFrames(benchmark::State& state, std::vector<Milliseconds> frames, const FrameStatistics& statistics) {
    std::ranges::sort(frames);
    const auto at = [&](double share) { return frames[static_cast<size_t>(share * (frames.size() - 1))].count(); };
    state.counters["fastest_ms"] = frames.front().count();
    state.counters["median_ms"] = at(0.5);
    state.counters["p99_ms"] = at(0.99);
    state.counters["draws"] = statistics.DrawCalls;
    state.counters["triangles"] = statistics.Triangles;
}

/// The CPU time of this thread, which prepares and sets up every triangle on software GL: what the device's own
/// threads cannot share, and what a busy machine changes least.
double MainThreadMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

/// Draws frames of the scene as long as the benchmark asks, each until the last pixel is done.
void DrawFrames(benchmark::State& state, Application& app) {
    FrameRenderer& renderer = app.Instance<FrameRenderer>();
    std::vector<Milliseconds> frames;
    const auto frame = [&] {
        const auto start = std::chrono::steady_clock::now();
        app.Step();
        renderer.Draw();
        renderer.WaitUntilDrawn();
        frames.emplace_back(std::chrono::steady_clock::now() - start);
    };
    for (int warmUp = 0; warmUp < 10; ++warmUp) frame();
    frames.clear();
    const double mainStart = MainThreadMilliseconds();
    while (state.KeepRunning()) frame();
    state.counters["main_cpu_ms"] = (MainThreadMilliseconds() - mainStart) / static_cast<double>(frames.size());
    CountFrames(state, std::move(frames), renderer.Statistics());
}

/// A whole frame of the clearing and its 2,000 trees at 540x960. The budget is 12 ms.
void RenderClearing(benchmark::State& state, RenderQuality quality) {
    Application app(CookedAssets());
    app.Provide<Surface>(std::make_shared<OffscreenSurface>());
    app.Instance<RenderSettings>().Quality = quality;
    Template::Load("Showcase/Clearing").Instantiate();
    DrawFrames(state, app);
}

bool BelongsToEngine(const Component& component) {
    constexpr std::string_view MangledNamespace = "N6Engine";
    return std::string_view(typeid(component).name()).starts_with(MangledNamespace);
}

/// Home as the game first shows it, in its own light and fog, from the game's camera over its busiest spot, where the
/// market, a house and the field are in sight, as `borea-content shot template` shows it. Only what the engine draws is
/// kept: the game's own components need the whole game, and the interface is measured on its own.
void RenderHome(benchmark::State& state, RenderQuality quality) {
    constexpr Vector3 BusiestSpot{10, 0, 4};
    constexpr float Pitch = 50, Distance = 24;
    Application app(CookedAssets());
    app.Provide<Surface>(std::make_shared<OffscreenSurface>());
    app.Instance<RenderSettings>().Quality = quality;
    Borea::RegisterGameComponents(app.Instance<ComponentRegistry>());
    const Ref<SceneObject> home = Template::Load("Worlds-Stripped/Localities/Home").InstantiateInactive();
    const auto environment = home->GetComponentInChildren<Borea::EnvironmentBehaviour>();
    const std::optional<Borea::EnvironmentSettings> look =
        environment ? std::optional(environment->Look()) : std::nullopt;
    for (const Ref<Component>& component : home->GetComponentsInChildren<Component>(Inactive::Include)) {
        if (!BelongsToEngine(*component)) component->DestroyComponent();
    }
    app.Step(0);
    home->SetActive(true);
    if (!Light::FindDirectional()) {
        // Made inactive, so that it is filed as the sun when it wakes.
        const Ref<SceneObject> object = SceneObject::Create("Sun", {}, false);
        const Ref<Light> sun = object->AddComponent<Light>();
        sun->SetType(LightType::Directional);
        sun->SetColor(Sunlight::Usual().Color);
        object->SetForward(Sunlight::Usual().Direction);
        object->SetActive(true);
    }
    if (look) look->Apply();
    const Ref<Camera> camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    camera->SetPriority(std::numeric_limits<int>::max());
    Viewpoint view = camera->View();
    view.Orbit(BusiestSpot, 0, Pitch, Distance);
    camera->SetDepthRange(Distance / 50, Distance * 5);
    camera->Owner().SetLocalPose(view.Position, view.Rotation, Vector3::One);
    DrawFrames(state, app);
}

void TimeAllThreads(benchmark::internal::Benchmark* benchmark) {
    benchmark->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
}

BENCHMARK_CAPTURE(RenderClearing, Low, RenderQuality::Low)->Apply(TimeAllThreads);
BENCHMARK_CAPTURE(RenderClearing, Medium, RenderQuality::Medium)->Apply(TimeAllThreads);
BENCHMARK_CAPTURE(RenderClearing, High, RenderQuality::High)->Apply(TimeAllThreads);
BENCHMARK_CAPTURE(RenderHome, Low, RenderQuality::Low)->Apply(TimeAllThreads);
BENCHMARK_CAPTURE(RenderHome, Medium, RenderQuality::Medium)->Apply(TimeAllThreads);
BENCHMARK_CAPTURE(RenderHome, High, RenderQuality::High)->Apply(TimeAllThreads);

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
