#include "engine/platform/PaintFrame.h"

#include <GLES3/gl3.h>

namespace Engine {

// TODO(render): draw the cameras and the canvases.
void PaintFrame() {
    glClearColor(0.09f, 0.14f, 0.22f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace Engine
