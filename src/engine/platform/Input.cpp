/*
 * Keeps two views of one input: state that can be asked for at any time, and a queue of events
 * that `TakeEvents` empties. Events enter the queue through `Push`, which stamps them with
 * `_pointer`, so a new position has to be stored before its event is pushed.
 */
#include "engine/platform/Input.h"

#include <utility>

namespace Engine {

using Kind = InputEvent::Kind;

Base::Vector2 Input::Axes() const {
    const auto either = [this](Key arrow, Key letter) { return IsHeld(arrow) || IsHeld(letter) ? 1.f : 0.f; };
    // Opposite keys cancel: Right with A held gives 1 - 1 = 0.
    return {either(Key::Right, Key::D) - either(Key::Left, Key::A),
            either(Key::Up, Key::W) - either(Key::Down, Key::S)};
}

std::vector<InputEvent> Input::TakeEvents() {
    return std::exchange(_events, {});
}

void Input::MovePointer(Base::Vector2 position) {
    if (position == _pointer) return;
    _pointer = position;
    // Of a run of moves only the last matters.
    if (!_events.empty() && _events.back().Type == Kind::PointerMoved) _events.pop_back();
    Push(Kind::PointerMoved);
}

void Input::PressPointer(Base::Vector2 position) {
    MovePointer(position);
    // A press while already down only moves the pointer; it is neither counted nor queued.
    if (std::exchange(_pointerDown, true)) return;
    ++_pressCount;
    _lastPress = position;
    Push(Kind::PointerPressed);
}

void Input::ReleasePointer() {
    if (std::exchange(_pointerDown, false)) Push(Kind::PointerReleased);
}

void Input::Scroll(float notches) {
    Push(Kind::Scrolled).Wheel = notches;
}

void Input::PressKey(Key key) {
    _held.insert(key);
    if (key == Key::Escape) ++_backPressCount;
    Push(Kind::KeyPressed).Key = key;
}

void Input::ReleaseKey(Key key) {
    _held.erase(key);
}

void Input::Type(std::string text) {
    Push(Kind::TextTyped).Text = std::move(text);
}

void Input::ReleaseAll() {
    // The pointer's release is queued, but keys are let go without an event.
    ReleasePointer();
    _held.clear();
}

// The reference holds only until the queue next changes.
InputEvent& Input::Push(Kind type) {
    return _events.emplace_back(InputEvent{.Type = type, .Position = _pointer});
}

}  // namespace Engine
