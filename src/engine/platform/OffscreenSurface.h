#pragma once

#include "engine/platform/Surface.h"

namespace Engine {

/// A surface that needs no display, for tools and tests. Like the window's, its framebuffer is opaque.
class OffscreenSurface : public Surface {
public:
    /// Throws a `NotSupportedError` when the machine has no OpenGL ES 3.
    explicit OffscreenSurface(PixelSize size = Screen::DefaultSize);
    ~OffscreenSurface() override;

    PixelSize Size() const override { return _size; }

    /// Keeps the GL objects and loses the picture.
    void Resize(PixelSize size);

private:
    PixelSize _size;
    // EGL's handles.
    void* _display = nullptr;
    void* _config = nullptr;
    void* _context = nullptr;
    void* _buffer = nullptr;
};

}  // namespace Engine
