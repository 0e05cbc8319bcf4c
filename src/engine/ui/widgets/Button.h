#pragma once

#include <string>

#include "engine/ui/widgets/Control.h"

namespace Engine {

/// The animator trigger that a button fires on entering each state.
struct ButtonTriggers {
    std::string Normal = "Normal";
    std::string Highlighted = "Highlighted";
    std::string Pressed = "Pressed";
    std::string Selected = "Selected";
    std::string Disabled = "Disabled";
};

/// `Squash` dips the picture under the finger without touching the object's scale, so it mixes with any tween.
/// `Animation` leaves it to the animator on the same object.
BOREA_ENUM(ButtonTransition, None, Squash, Animation);

class Button final : public Control {
public:
    void Describe(Fields& field) override;

    Observable<> ClickListener() const { return _click; }

    void SetTransition(ButtonTransition transition) { _transition = transition; }
    ButtonTriggers& Triggers() { return _triggers; }

    void Influence(WidgetContext& context) const override;

private:
    void OnEnable() override { OnStateChanged(); }
    void OnClick(const PointerEvent&) override { _click.OnNext(); }
    void OnStateChanged() override;

    void FireTrigger();
    float Squash() const;

    ButtonTransition _transition = ButtonTransition::Squash;
    ButtonTriggers _triggers;
    bool _down = false;
    /// When it last went down or came up, in real seconds.
    double _movedAt = -1;
    Subject<> _click;
};

}  // namespace Engine
