#include <benchmark/benchmark.h>

#include "engine/platform/Files.h"
#include "engine/platform/OffscreenSurface.h"
#include "engine/render/FrameRenderer.h"
#include "engine/scene/Application.h"
#include "engine/scene/Assets.h"
#include "engine/scene/templates/Template.h"
#include "engine/ui/draw/Atlas.h"
#include "engine/ui/draw/CanvasMesh.h"
#include "engine/ui/draw/CanvasPainting.h"

namespace {

using namespace Engine;

/// A whole frame of one screen at 540x960, over nothing, until the last pixel is done.
void DrawInterface(benchmark::State& state, std::string_view screen) {
    Application app(std::make_shared<FolderAssets>(Files::AssetFolder()));
    app.Provide<Surface>(std::make_shared<OffscreenSurface>());
    Template::Load(screen).Instantiate();
    FrameRenderer& renderer = app.Instance<FrameRenderer>();
    const auto frame = [&] {
        app.Step();
        renderer.Draw();
        renderer.WaitUntilDrawn();
    };
    frame();
    while (state.KeepRunning()) frame();
    state.counters["draws"] = renderer.Statistics().DrawCalls;
}

BENCHMARK_CAPTURE(DrawInterface, Hud, "Showcase/Hud")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(DrawInterface, Dialog, "Showcase/Dialog")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

/// The main thread's part of that: walking the canvas and building its triangles.
void PaintInterface(benchmark::State& state) {
    Application app(std::make_shared<FolderAssets>(Files::AssetFolder()));
    Template::Load("Showcase/Dialog").Instantiate();
    app.Step();
    Atlas atlas;
    CanvasMesh mesh;
    PaintCanvases(CanvasSpace::Screen, mesh, atlas);
    while (state.KeepRunning()) PaintCanvases(CanvasSpace::Screen, mesh, atlas);
    state.counters["vertices"] = static_cast<double>(mesh.Vertices.size());
}

BENCHMARK(PaintInterface)->Unit(benchmark::kMicrosecond);

}  // namespace
