#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/draw/Atlas.h"
#include "engine/ui/draw/CanvasMesh.h"
#include "engine/ui/draw/CanvasPass.h"

namespace Engine {

/// Draws the canvases over the scene. Made at the first frame that is drawn, so that it ends before the GL context.
class CanvasRenderer {
public:
    /// Has the running application's frames include the canvases.
    static void JoinFrames();

private:
    void Draw(CanvasSpace space, const Matrix4& viewProjection, FrameStatistics& statistics);
    /// The screen's canvases are painted before the scene is drawn, which leaves out what their covers hide.
    void PaintScreen();

    Atlas _atlas;
    CanvasMesh _mesh;
    CanvasMesh _screenMesh;
    bool _screenPainted = false;
    CanvasPass _pass;
};

}  // namespace Engine
