/*
 * Hooks the canvases into the frame's stages. Those on the ground and in the world are painted and
 * drawn at once through the camera, sharing one mesh; the screen's are painted when covers are
 * gathered and wait in a mesh of their own until the last overlay. All share one atlas.
 */
#include "engine/ui/draw/CanvasRenderer.h"

#include "engine/platform/Screen.h"
#include "engine/render/FrameRenderer.h"
#include "engine/scene/Application.h"
#include "engine/ui/CanvasView.h"
#include "engine/ui/draw/CanvasPainting.h"

namespace Engine {
namespace {

// Maps the lower left corner to (-1, -1) and the upper right to (1, 1): on a screen 800 wide, x =
// 600 becomes 600 * 2 / 800 - 1 = 0.5. Depth is flattened to 0.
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
    frames.AddCovers([](std::vector<Rect>& covers) {
        CanvasRenderer& renderer = App().Instance<CanvasRenderer>();
        renderer.PaintScreen();
        covers.insert(covers.end(), renderer._screenMesh.Covers.begin(), renderer._screenMesh.Covers.end());
    });
    frames.AddOverlay(OverlayStage::Screen, [](FrameStatistics& statistics) {
        CanvasRenderer& renderer = App().Instance<CanvasRenderer>();
        // A frame drawn without the scene paints its canvases here.
        if (!renderer._screenPainted) renderer.PaintScreen();
        // Makes the next frame paint afresh instead of drawing this mesh again.
        renderer._screenPainted = false;
        renderer._pass.Draw(renderer._screenMesh, renderer._atlas, PixelsToClipSpace(), statistics);
        // Only after the draw, since trimming may void the atlas regions that the painted mesh
        // refers to.
        renderer._atlas.Trim();
    });
}

void CanvasRenderer::PaintScreen() {
    PaintCanvases(CanvasSpace::Screen, _screenMesh, _atlas);
    _screenPainted = true;
}

void CanvasRenderer::Draw(CanvasSpace space, const Matrix4& viewProjection, FrameStatistics& statistics) {
    PaintCanvases(space, _mesh, _atlas);
    _pass.Draw(_mesh, _atlas, viewProjection, statistics);
}

}  // namespace Engine
