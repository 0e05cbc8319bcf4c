#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Bitmap.h"
#include "engine/platform/Input.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Engine {
class Joystick;
}

namespace Borea {

/// A player's hands and eyes on the running application's interface. It acts only through raw input.
///
/// A path is object names joined by "/", each anywhere below the one before: "ShopOverlay/Close". Only active objects
/// count, and of several that match, the first that will do is taken. What cannot be done throws, which ends the test.
class InterfaceDriver {
public:
    virtual ~InterfaceDriver() = default;

    virtual void Step(int frames = 1) = 0;

    /// Whether something of it is drawn on the screen, covered or not.
    bool IsVisible(std::string_view path) const;
    /// False when it is hidden, covered, off the screen or not interactable.
    bool CanTap(std::string_view path) const;
    /// The first visible text at or below it, without tags.
    std::string TextOf(std::string_view path) const;
    /// Every visible text at or below it; without a path, on the whole screen.
    std::vector<std::string> Texts(std::string_view path = "") const;
    /// The texts that overflow their box or lack a glyph.
    std::vector<std::string> TextFaults() const;
    /// The texts and buttons at or below it, or on the whole screen, that overflow their box, lack a glyph, are cut by
    /// the screen's edge, or overlap a text or button of the same screen that is neither inside them nor around them.
    /// Each open overlay is a screen of its own, and so is every other canvas.
    std::vector<std::string> LayoutFaults(std::string_view path = "") const;
    /// The texts at or below it, or on the whole screen, that a player cannot read against what `draw` draws behind
    /// them (see `Engine::FindContrastFaults`).
    std::vector<std::string> ContrastFaults(const std::function<Engine::Bitmap()>& draw,
                                            std::string_view path = "") const;

    /// Waits first while the interface holds its controls after a change.
    void Tap(std::string_view path);
    /// A bare tap, at once.
    void TapAt(Base::Vector2 pixel);
    /// Presses on it, moves by that many pixels, with y up, and lets go.
    void Drag(std::string_view path, Base::Vector2 pixels, int frames = 10);
    /// Drags the list that it is in until it has come to the middle, or the list to its end.
    void ScrollTo(std::string_view path);
    /// These go to the selected control.
    void Type(std::string text);
    void PressKey(Engine::Key key);

    /// Holds the joystick tilted, pressing it first if need be. No time passes. False when it cannot be reached.
    bool Steer(Base::Vector2 direction);
    void ReleaseJoystick();

    /// The active objects that match the path.
    static std::vector<Engine::Ref<Engine::SceneObject>> FindAll(std::string_view path);
    /// The first of them; none is an error that names the path, as a clear word on what the content lacks.
    static Engine::Ref<Engine::SceneObject> FindFirst(std::string_view path);

private:
    void DragFrom(Base::Vector2 start, Base::Vector2 pixels, int frames, int restingFrames);

    std::optional<Base::Vector2> _stickOrigin;
    /// The joystick last steered, tried first, so that a walk does not search the scene for it every frame.
    Engine::Ref<Engine::Joystick> _stick;
    /// Steps that found the joystick off, of which every `StickSearchFrames`th looks for another.
    int _framesWithoutStick = 0;
    static constexpr int StickSearchFrames = 30;
    /// More than the longest hold of the controls, at 60 frames a second.
    static constexpr int HoldFrames = 60;
};

}  // namespace Borea
