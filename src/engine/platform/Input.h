#pragma once

#include <set>
#include <string>
#include <vector>

#include "base/Math.h"

namespace Engine {

/// W, A, S and D are places on the keyboard, whatever its layout. `Paste` is the system's shortcut for it.
enum class Key { None, Left, Right, Up, Down, W, A, S, D, Enter, Escape, Backspace, Delete, Home, End, Paste };

struct InputEvent {
    enum class Kind { PointerMoved, PointerPressed, PointerReleased, Scrolled, KeyPressed, TextTyped };

    Kind Type;
    /// Where the pointer was, in screen coordinates.
    Base::Vector2 Position;
    /// Notches of the wheel, positive away from the player.
    float Wheel = 0;
    Engine::Key Key = Engine::Key::None;
    /// UTF-8.
    std::string Text;
};

/// Raw input, `Instance<Input>()`: one pointer for mouse and touch, the wheel, keys and typed text.
/// The window or a test feeds it; the event system reads it.
class Input {
public:
    Base::Vector2 PointerPosition() const { return _pointer; }
    bool IsPointerDown() const { return _pointerDown; }
    /// The presses so far, and where the last was: for whoever must not miss a tap and is not the reader of events.
    int PressCount() const { return _pressCount; }
    Base::Vector2 LastPressPosition() const { return _lastPress; }
    bool IsHeld(Key key) const { return _held.contains(key); }
    /// The presses of Escape so far, as `PressCount` for the pointer: the phone's back button for what reads no events.
    int BackPressCount() const { return _backPressCount; }

    /// The arrow keys and WASD, each axis -1, 0 or 1, with y up.
    Base::Vector2 Axes() const;

    /// What happened since the last call, in order, so that a tap within one frame is not lost. For one reader.
    std::vector<InputEvent> TakeEvents();

    void MovePointer(Base::Vector2 position);
    void PressPointer(Base::Vector2 position);
    void ReleasePointer();
    void Scroll(float notches);
    /// A key that repeats is pressed again without being released.
    void PressKey(Key key);
    void ReleaseKey(Key key);
    void Type(std::string text);

    /// Lets go of the pointer and every key, as when the focus is lost.
    void ReleaseAll();

private:
    InputEvent& Push(InputEvent::Kind type);

    Base::Vector2 _pointer;
    bool _pointerDown = false;
    int _pressCount = 0;
    Base::Vector2 _lastPress;
    std::set<Key> _held;
    int _backPressCount = 0;
    std::vector<InputEvent> _events;
};

}  // namespace Engine
