#pragma once

namespace Engine {

/// Draws the running application to framebuffer 0 of `Instance<Surface>()`, at the size of the screen.
void PaintFrame();

}  // namespace Engine
