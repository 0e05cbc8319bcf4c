#pragma once

#include <optional>
#include <vector>

#include "base/Subject.h"
#include "engine/ui/input/HitTest.h"
#include "engine/ui/input/PointerTarget.h"

namespace Engine {

struct InputEvent;

/// Hands raw input to the widgets in the input phase: presses, clicks, drags, the wheel and typing.
class InputRouter {
public:
    InputRouter();

    static InputRouter& Current();

    bool Enabled() const { return _enabled; }
    /// Switching it off ends a press that is under way, without a click.
    void SetEnabled(bool enabled);

    /// The control that was pressed last. It gets the keys.
    Ref<SceneObject> Selected() const { return _selected; }
    void Select(const Ref<SceneObject>& object);
    /// Whether the selected control takes typed text.
    bool IsTyping() const;

    /// Escape, which stands in for the phone's back button, when no control that is being typed into takes it.
    Observable<> BackListener() const { return _back; }

    /// For a moment after the interface has changed under the player's hands (a screen opened or closed, a HUD came
    /// back), a press reaches no control: a tap meant for what was there goes nowhere, instead of to what came in its
    /// place. Drags, the joystick and the keys are not held.
    void HoldControls();
    /// Whether a press that began now would be held.
    bool HoldsControls() const;
    /// Real seconds that a change holds the controls.
    static constexpr double HoldSeconds = 0.4;

private:
    using Targets = std::vector<Ref<PointerTarget>>;

    struct Press {
        Vector2 Position;
        Hit Spot;
        Targets Pressed;
        /// Set once the pointer has moved far enough.
        std::optional<Targets> Dragged;
    };

    void Run();
    void Handle(const InputEvent& event);
    void Begin(Vector2 pixel);
    void Move(Vector2 pixel);
    void BeginDrag(const PointerEvent& event);
    void End(Vector2 pixel, bool mayClick);
    void Hover(Targets targets);

    bool _enabled = true;
    /// The real time until which presses reach no control.
    double _heldUntil = 0;
    std::optional<Press> _press;
    Targets _hovered;
    Ref<SceneObject> _selected;
    Subject<> _back;
};

}  // namespace Engine
