#pragma once

#include <optional>

#include "base/Math.h"

namespace Engine {

struct PixelSize {
    int Width = 0, Height = 0;

    friend constexpr bool operator==(PixelSize, PixelSize) = default;
};

enum class SleepTimeout { SystemSetting, NeverSleep };

/// What the game is shown on: `Instance<Screen>()`. The host keeps the size true and follows the settings.
/// Screen coordinates are pixels from the lower left corner.
class Screen {
public:
    static constexpr PixelSize DefaultSize{540, 960};

    int Width() const { return _size.Width; }
    int Height() const { return _size.Height; }
    Base::Vector2 Size() const { return {static_cast<float>(Width()), static_cast<float>(Height())}; }
    void SetSize(PixelSize size) { _size = size; }

    /// The part that no notch or system bar covers: all of it unless set.
    Base::Rect SafeArea() const { return _safeArea.value_or(Base::Rect::Between({}, Size())); }
    void SetSafeArea(std::optional<Base::Rect> area) { _safeArea = area; }

    /// Frames a second. Zero or less leaves the pace to the display.
    int TargetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(int rate) { _targetFrameRate = rate; }

    Engine::SleepTimeout SleepTimeout() const { return _sleepTimeout; }
    void SetSleepTimeout(Engine::SleepTimeout timeout) { _sleepTimeout = timeout; }

private:
    PixelSize _size = DefaultSize;
    std::optional<Base::Rect> _safeArea;
    int _targetFrameRate = 60;
    Engine::SleepTimeout _sleepTimeout = Engine::SleepTimeout::SystemSetting;
};

}  // namespace Engine
