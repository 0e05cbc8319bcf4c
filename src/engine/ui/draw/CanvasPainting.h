#pragma once

#include "engine/ui/Canvas.h"

namespace Engine {

class Atlas;
struct CanvasMesh;

/// Replaces the mesh with what the canvases of a space show now. Needs no GL.
void PaintCanvases(CanvasSpace space, CanvasMesh& mesh, Atlas& atlas);

}  // namespace Engine
