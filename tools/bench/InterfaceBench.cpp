/*
 * Times the interface at narrowing depths: complete frames, canvas painting alone, text layout,
 * and line breaking alone. Each benchmark builds its own objects ahead of its timed loop, so
 * loading and decoding stay out of the result. The two text benchmarks draw their strings from one
 * helper, which makes their times for a language comparable. Counters are set once the loop has
 * ended.
 */
#include <benchmark/benchmark.h>

#include "base/Text.h"
#include "engine/platform/Files.h"
#include "engine/platform/OffscreenSurface.h"
#include "engine/render/FrameRenderer.h"
#include "engine/scene/Application.h"
#include "engine/scene/Assets.h"
#include "engine/scene/templates/Template.h"
#include "engine/ui/draw/Atlas.h"
#include "engine/ui/draw/CanvasMesh.h"
#include "engine/ui/draw/CanvasPainting.h"
#include "engine/ui/text/FontLibrary.h"
#include "engine/ui/text/LineBreaker.h"
#include "engine/ui/text/TextLayout.h"

#include <nlohmann/json.hpp>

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
    // Untimed first frame, which keeps work done only once, on first drawing, out of the
    // measurement.
    frame();
    while (state.KeepRunning()) frame();
    state.counters["draws"] = renderer.Statistics().DrawCalls;
}

// The loop blocks in WaitUntilDrawn, and a blocked thread uses no CPU time, so wall time decides
// the iteration count. The CPU column covers the whole process, worker threads included.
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
    // Mesh and atlas outlive the loop: this untimed pass fills them first, and the timed passes
    // reuse them.
    PaintCanvases(CanvasSpace::Screen, mesh, atlas);
    while (state.KeepRunning()) PaintCanvases(CanvasSpace::Screen, mesh, atlas);
    state.counters["vertices"] = static_cast<double>(mesh.Vertices.size());
}

BENCHMARK(PaintInterface)->Unit(benchmark::kMicrosecond);

/// The quest card's and the dialogs' texts of a language: a screenful of prose.
std::vector<std::string> ScreenOfTexts(std::string_view language) {
    // Needs a name of its own, because items() only refers to the object and would dangle on a
    // temporary.
    const auto texts =
        nlohmann::json::parse(Files::Read(Files::AssetFolder() / fmt::format("strings/strings-{}.json", language)));
    std::vector<std::string> screen;
    for (const auto& [key, text] : texts.items()) {
        // Keys come in sorted order, so "beyond." texts go first, then "quest.", then "talk.".
        // With 30, 25 and 20 of them, the result is 30, 10 and none.
        if (key.starts_with("quest.") || key.starts_with("talk.") || key.starts_with("beyond.")) screen.push_back(text);
        if (screen.size() == 40) break;
    }
    return screen;
}

/// Shaping a screenful of texts and breaking each into lines of a dialog's width, as a screen does when it opens.
void LayOutTexts(benchmark::State& state, std::string_view language) {
    Application app(std::make_shared<FolderAssets>(Files::AssetFolder()));
    FontLibrary fonts;
    LineBreaker breaker;
    breaker.UseLanguage(language);
    const std::vector<std::string> screen = ScreenOfTexts(language);
    // One iteration lays out the whole list, so 800 us with 40 texts means 20 us a text.
    while (state.KeepRunning()) {
        for (const std::string& text : screen) {
            const TextLayout layout{text, {.Size = 40}, fonts, breaker};
            benchmark::DoNotOptimize(layout.Shrink({720, 200}, true, 0.7f));
        }
    }
    state.counters["texts"] = static_cast<double>(screen.size());
}

/// The part of that which finds where lines may break.
void BreakTexts(benchmark::State& state, std::string_view language) {
    LineBreaker breaker;
    breaker.UseLanguage(language);
    std::vector<std::u32string> screen;
    // ScreenOfTexts reads the file directly, so no Application is needed here.
    for (const std::string& text : ScreenOfTexts(language)) screen.push_back(Base::DecodeUtf8(text));
    while (state.KeepRunning()) {
        for (const std::u32string& text : screen) benchmark::DoNotOptimize(breaker.LineStarts(text));
    }
}

BENCHMARK_CAPTURE(LayOutTexts, English, "default")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LayOutTexts, Polish, "pl")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LayOutTexts, Japanese, "jp")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BreakTexts, English, "default")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BreakTexts, Polish, "pl")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BreakTexts, Japanese, "jp")->Unit(benchmark::kMicrosecond);

}  // namespace
