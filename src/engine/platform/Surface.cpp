/*
 * Reads framebuffer 0 back into a bitmap whose first row is the top of the picture.
 */
#include "engine/platform/Surface.h"

#include <GLES3/gl3.h>

namespace Engine {

Bitmap Surface::Capture() const {
    const auto [width, height] = Size();
    Bitmap bitmap{width, height};
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Pixels().data());
    // OpenGL returns the bottom row first.
    bitmap.FlipVertically();
    return bitmap;
}

}  // namespace Engine
