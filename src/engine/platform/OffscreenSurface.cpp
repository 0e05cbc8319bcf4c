/*
 * Opens an EGL display that needs no window system, picks a config, makes an OpenGL ES 3 context
 * and gives it a pbuffer as its framebuffer. The constructor ends in `Resize`, which also makes
 * the context current on the calling thread. A step that fails ends in `Require`, which throws.
 */
#include "engine/platform/OffscreenSurface.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <fmt/format.h>

#include "base/Errors.h"
#include "engine/platform/DeviceThread.h"

namespace Engine {
namespace {

// clang-format off
constexpr EGLint ConfigAttributes[] = {
    EGL_SURFACE_TYPE, EGL_PBUFFER_BIT,
    EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT,
    EGL_DEPTH_SIZE, 24,
    EGL_STENCIL_SIZE, 8,
    EGL_NONE};
// clang-format on
constexpr EGLint ContextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};

void Require(bool succeeded, std::string_view step) {
    if (succeeded) return;
    // `eglGetError` tells of this thread's latest EGL call, so the check has to come right after
    // the step. When no config fits, the calls themselves succeeded and the code shown is 0x3000,
    // `EGL_SUCCESS`.
    throw Base::NotSupportedError(fmt::format("no off-screen OpenGL ES 3: cannot {} (EGL {:#x})", step, eglGetError()));
}

/// Attributes only set minimums, and deeper colours sort first, so the exact format has to be looked for.
EGLConfig FindOpaqueConfig(EGLDisplay display) {
    std::array<EGLConfig, 256> configs{};
    EGLint count = 0;
    // If this fails, `count` stays 0, the loop sees nothing and the result is null.
    eglChooseConfig(display, ConfigAttributes, configs.data(), configs.size(), &count);
    for (EGLConfig config : std::span(configs).first(count)) {
        EGLint colorBits = 0;
        // The buffer size includes alpha: 8+8+8 is 24 and is taken, 8+8+8+8 is 32 and is passed
        // over.
        if (eglGetConfigAttrib(display, config, EGL_BUFFER_SIZE, &colorBits) && colorBits == 24) return config;
    }
    return nullptr;
}

}  // namespace

OffscreenSurface::OffscreenSurface(PixelSize size) {
    _display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    Require(eglInitialize(_display, nullptr, nullptr), "start the driver");
    _config = FindOpaqueConfig(_display);
    Require(_config, "find a pixel format");
    _context = eglCreateContext(_display, _config, EGL_NO_CONTEXT, ContextAttributes);
    Require(_context, "make a context");
    Resize(size);
}

// The display belongs to the process and stays up: other surfaces may be using it.
OffscreenSurface::~OffscreenSurface() {
    // EGL puts off destroying a context that is still current, so it is let go first.
    if (eglGetCurrentContext() == _context) eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroySurface(_display, _buffer);
    eglDestroyContext(_display, _context);
}

void OffscreenSurface::Resize(PixelSize size) {
    const EGLint attributes[] = {EGL_WIDTH, size.Width, EGL_HEIGHT, size.Height, EGL_NONE};
    EGLSurface buffer = eglCreatePbufferSurface(_display, _config, attributes);
    // The new buffer becomes current before the old one goes; if this throws, `_buffer` and
    // `_size` still describe the old one.
    Require(buffer && eglMakeCurrent(_display, buffer, buffer, _context), "make a framebuffer");
    DeviceThread::Claim();
    if (_buffer) eglDestroySurface(_display, _buffer);
    _buffer = buffer;
    _size = size;
}

}  // namespace Engine
