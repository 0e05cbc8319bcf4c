#include "engine/render/FrameRenderer.h"

#include <GLES3/gl3.h>

#include <chrono>

#include "engine/platform/DeviceThread.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/passes/ScenePainter.h"
#include "engine/scene/Application.h"

namespace Engine {

void FrameRenderer::Draw(const std::function<void()>& showLast) {
    DeviceThread::Require("a frame drawn");
    Application& app = App();
    const Screen& screen = app.Instance<Screen>();
    if (screen.Width() <= 0 || screen.Height() <= 0) return;
    if (!app.IsMeasuringWork()) return DrawFrame(showLast);
    const auto start = std::chrono::steady_clock::now();
    DrawFrame(showLast);
    app.RecordDrawing(std::chrono::duration<float>(std::chrono::steady_clock::now() - start).count());
}

void FrameRenderer::DrawFrame(const std::function<void()>& showLast) {
    const Screen& screen = App().Instance<Screen>();
    _statistics = {};
    _covers.clear();
    _coverers.Visit([this](auto& collect) { collect(_covers); });
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, screen.Width(), screen.Height());
    if (const Ref<Camera> camera = Camera::Main()) {
        DrawScene(camera->View(), showLast);
    } else {
        if (showLast) showLast();
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    DrawOverlays(OverlayStage::World);
    DrawOverlays(OverlayStage::Screen);
    // The device's own threads start on what is left while this one goes on: stepping the next frame, or sleeping.
    glFlush();
}

void FrameRenderer::WaitUntilDrawn() const {
    glFinish();
}

Subscription FrameRenderer::AddCovers(std::function<void(std::vector<Rect>&)> collect) {
    return _coverers.Add(std::move(collect));
}

Subscription FrameRenderer::AddOverlay(OverlayStage stage, std::function<void(FrameStatistics&)> draw) {
    return _overlays[static_cast<size_t>(stage)].Add([this, draw = std::move(draw)] { draw(_statistics); });
}

void FrameRenderer::DrawScene(const Viewpoint& viewpoint, const std::function<void()>& showLast) {
    // The water's waves all repeat after this long, which keeps the time small enough for a float.
    constexpr double WavePeriod = 20 * Pi;
    const Ref<Light> sun = Light::FindDirectional();
    _list.Begin(viewpoint, sun ? sun->AsSun() : Sunlight{});
    auto& painter = App().Instance<ScenePainter>();
    // The map's aim seldom changes from one frame to the next, so the last one tells what it will cover.
    if (const ShadowMap* shadows = painter.Shadows()) _list.CoverShadowsOf(shadows->ViewProjection());
    App().Instance<RenderWorld>().Collect(_list);
    const auto seconds = static_cast<float>(std::fmod(GameTime().Now, WavePeriod));
    // The covers are in the screen's pixels, which are the picture's only when it has the screen's size.
    const Screen& screen = App().Instance<Screen>();
    const bool coversFit = viewpoint.Width == screen.Width() && viewpoint.Height == screen.Height();
    const ScenePainter::Options options{.Seconds = seconds,
                                        .DrawMarkings = [this] { DrawOverlays(OverlayStage::Ground); },
                                        .BeforeDrawing = showLast,
                                        .Covers = coversFit ? std::span<const Rect>(_covers) : std::span<const Rect>()};
    // As an instance of its own, made after the surface, the painter ends while its context is still there.
    painter.Paint(_list, App().Instance<RenderSettings>(), options, _statistics);
}

}  // namespace Engine
