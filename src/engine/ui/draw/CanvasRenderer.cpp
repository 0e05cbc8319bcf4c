#include "engine/ui/draw/CanvasRenderer.h"

#include "engine/platform/Screen.h"
#include "engine/render/FrameRenderer.h"
#include "engine/scene/Application.h"
#include "engine/ui/CanvasView.h"
#include "engine/ui/draw/CanvasPainting.h"

namespace Engine {
namespace {

Matrix4 PixelsToClipSpace() {
    const Vector2 screen = App().Instance<Screen>().Size();
    return Matrix4::Compose({-1, -1, 0}, {}, {2 / screen.X, 2 / screen.Y, 0});
}

}  // namespace

void CanvasRenderer::JoinFrames() {
    FrameRenderer& frames = App().Instance<FrameRenderer>();
    const auto inScene = [](CanvasSpace space) {
        return [space](FrameStatistics& statistics) {
            const auto camera = CanvasView::WorldViewpoint();
            if (camera) App().Instance<CanvasRenderer>().Draw(space, camera->ViewProjection(), statistics);
        };
    };
    frames.AddOverlay(OverlayStage::Ground, inScene(CanvasSpace::Ground));
    frames.AddOverlay(OverlayStage::World, inScene(CanvasSpace::World));
    frames.AddOverlay(OverlayStage::Screen, [](FrameStatistics& statistics) {
        CanvasRenderer& renderer = App().Instance<CanvasRenderer>();
        renderer.Draw(CanvasSpace::Screen, PixelsToClipSpace(), statistics);
        renderer._atlas.Trim();
    });
}

void CanvasRenderer::Draw(CanvasSpace space, const Matrix4& viewProjection, FrameStatistics& statistics) {
    PaintCanvases(space, _mesh, _atlas);
    _pass.Draw(_mesh, _atlas, viewProjection, statistics);
}

}  // namespace Engine
