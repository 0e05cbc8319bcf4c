#pragma once

#include "engine/platform/Bitmap.h"
#include "engine/platform/Screen.h"

namespace Engine {

/// An OpenGL ES 3.0 context, current on the thread that made it, whose framebuffer 0 has colour, depth and stencil.
/// Provide it as `Instance<Surface>()` before anything makes GL objects, so that it outlives them.
class Surface {
public:
    Surface() = default;
    Surface(const Surface&) = delete;
    virtual ~Surface() = default;

    virtual PixelSize Size() const = 0;

    /// What has been drawn to framebuffer 0.
    Bitmap Capture() const;
};

}  // namespace Engine
