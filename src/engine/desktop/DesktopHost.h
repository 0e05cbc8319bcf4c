#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "engine/platform/PlatformFacts.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Application.h"

namespace Engine {

class RumbleVibrator;
class Window;

/// Runs an application in a window, on the real clock and the machine's own devices.
class DesktopHost {
public:
    /// Throws a one-line error when the data folder cannot be written or there is no display.
    /// The check tells which saved files read whole.
    DesktopHost(const std::string& title, PixelSize size, const PlatformFacts& facts, Preferences::Check check = {});
    ~DesktopHost();

    /// Plays until the game or the player quits. Throws an `IoError` when the last save fails.
    void Run();

private:
    using Time = std::chrono::steady_clock;

    void FollowWindow();
    void Step();
    Time::duration FramePeriod();

    std::shared_ptr<Window> _window;
    std::shared_ptr<RumbleVibrator> _vibrator;
    Application _app;
    Time::time_point _lastStep;
};

}  // namespace Engine
