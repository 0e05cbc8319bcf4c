#pragma once

#include <memory>
#include <string>

#include "engine/platform/Surface.h"

struct SDL_Window;
union SDL_Event;

namespace Engine {

class Input;

/// The game's resizable window.
class Window : public Surface {
public:
    /// Throws a `NotSupportedError` when there is no display or no OpenGL ES 3.
    Window(const std::string& title, PixelSize size);
    ~Window() override;

    PixelSize Size() const override;
    bool HasFocus() const { return _focused; }
    bool IsMinimized() const { return _minimized; }

    /// True once the window was closed.
    bool IsQuitRequested() const { return _quitRequested; }

    /// Takes in what the system has sent since the last call.
    void PumpEvents(Input& input);

    /// Shows what has been drawn.
    void Present();

    void SetSleepTimeout(SleepTimeout timeout);

private:
    class Video;

    /// Opens the window and makes its context, leaving either empty where it cannot.
    void Open(const std::string& title, PixelSize size);
    void Handle(const SDL_Event& event, Input& input);
    void HandleWindowEvent(int event, Input& input);
    Base::Vector2 ToScreen(int x, int y) const;

    std::unique_ptr<Video> _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
    bool _focused = true;
    bool _minimized = false;
    bool _quitRequested = false;
};

}  // namespace Engine
