#include "engine/platform/Window.h"

#include <SDL.h>
#include <fmt/format.h>

#include "base/Errors.h"
#include "engine/platform/DeviceThread.h"
#include "engine/platform/Input.h"

namespace Engine {
namespace {

constexpr PixelSize SmallestSize{180, 240};

[[noreturn]] void Fail(std::string_view what) {
    throw Base::NotSupportedError(fmt::format("{}: {}", what, SDL_GetError()));
}

Key KeyAt(SDL_Scancode place) {
    switch (place) {
        case SDL_SCANCODE_LEFT: return Key::Left;
        case SDL_SCANCODE_RIGHT: return Key::Right;
        case SDL_SCANCODE_UP: return Key::Up;
        case SDL_SCANCODE_DOWN: return Key::Down;
        case SDL_SCANCODE_W: return Key::W;
        case SDL_SCANCODE_A: return Key::A;
        case SDL_SCANCODE_S: return Key::S;
        case SDL_SCANCODE_D: return Key::D;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER: return Key::Enter;
        case SDL_SCANCODE_ESCAPE: return Key::Escape;
        case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
        case SDL_SCANCODE_DELETE: return Key::Delete;
        case SDL_SCANCODE_HOME: return Key::Home;
        case SDL_SCANCODE_END: return Key::End;
        default: return Key::None;
    }
}

void PressKey(const SDL_Keysym& key, Input& input) {
    if (key.sym == SDLK_v && (key.mod & KMOD_CTRL)) {
        input.PressKey(Key::Paste);
        input.ReleaseKey(Key::Paste);
    } else if (KeyAt(key.scancode) != Key::None) {
        input.PressKey(KeyAt(key.scancode));
    }
}

void RequestOpenGlEs3() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
}

}  // namespace

/// Keeps SDL's video running on a real display, for as long as a window holds it: SDL counts the holders, so a window
/// closed after the next one has opened (a game started again in the same process) leaves that one's video alone.
class Window::Video {
public:
    Video() {
        // Left to itself, SDL falls back to an invisible driver. The environment's own choice still wins.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("no display to open a window on");
        // Chosen through the environment, these drivers show nothing to anyone.
        const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
        if (driver == "dummy" || driver == "offscreen") {
            Release();
            throw Base::NotSupportedError(
                fmt::format("no display to open a window on: the video driver \"{}\" shows nothing", driver));
        }
    }
    Video(const Video&) = delete;
    ~Video() { Release(); }

private:
    /// The last holder ends SDL as a whole.
    static void Release() {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
    }
};

Window::Window(const std::string& title, PixelSize size)
    : _video(std::make_unique<Video>()), _window(nullptr, SDL_DestroyWindow), _context(nullptr, SDL_GL_DeleteContext) {
    RequestOpenGlEs3();
    // Made through EGL, as the off-screen surface of the tests and the tools is, so that the window draws through the
    // same driver as they do. Where EGL cannot make one, the display's own way is tried.
    const bool choseEgl = !SDL_getenv(SDL_HINT_VIDEO_X11_FORCE_EGL);
    if (choseEgl) SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    Open(title, size);
    if (!_context && choseEgl) {
        _window.reset();
        SDL_GL_UnloadLibrary();
        SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "0");
        Open(title, size);
    }
    if (!_window) Fail("cannot open a window");
    if (!_context) Fail("the display has no OpenGL ES 3");
    DeviceThread::Claim();
    SDL_GL_SetSwapInterval(1);
}

Window::~Window() = default;

void Window::Open(const std::string& title, PixelSize size) {
    _window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.Width,
                                   size.Height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!_window) return;
    SDL_SetWindowMinimumSize(_window.get(), SmallestSize.Width, SmallestSize.Height);
    _context.reset(SDL_GL_CreateContext(_window.get()));
}

PixelSize Window::Size() const {
    PixelSize size;
    SDL_GL_GetDrawableSize(_window.get(), &size.Width, &size.Height);
    return size;
}

void Window::PumpEvents(Input& input) {
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event, input);
}

void Window::Present() {
    DeviceThread::Require("a frame shown");
    SDL_GL_SwapWindow(_window.get());
}

void Window::SetSleepTimeout(SleepTimeout timeout) {
    timeout == SleepTimeout::NeverSleep ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

// SDL reports the first finger as the mouse.
void Window::Handle(const SDL_Event& event, Input& input) {
    switch (event.type) {
        case SDL_QUIT: _quitRequested = true; break;
        case SDL_WINDOWEVENT: HandleWindowEvent(event.window.event, input); break;
        case SDL_MOUSEMOTION: input.MovePointer(ToScreen(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) input.PressPointer(ToScreen(event.button.x, event.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) input.ReleasePointer();
            break;
        case SDL_MOUSEWHEEL: input.Scroll(event.wheel.preciseY); break;
        case SDL_KEYDOWN: PressKey(event.key.keysym, input); break;
        case SDL_KEYUP: input.ReleaseKey(KeyAt(event.key.keysym.scancode)); break;
        case SDL_TEXTINPUT: input.Type(event.text.text); break;
    }
}

void Window::HandleWindowEvent(int event, Input& input) {
    switch (event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: _focused = true; break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            _focused = false;
            input.ReleaseAll();
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: _minimized = true; break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: _minimized = false; break;
    }
}

Base::Vector2 Window::ToScreen(int x, int y) const {
    PixelSize points;
    SDL_GetWindowSize(_window.get(), &points.Width, &points.Height);
    const float pixelsPerPoint = static_cast<float>(Size().Height) / static_cast<float>(points.Height);
    return Base::Vector2{static_cast<float>(x), static_cast<float>(points.Height - y)} * pixelsPerPoint;
}

}  // namespace Engine
