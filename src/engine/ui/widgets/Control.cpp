/*
 * Folds the interactable, pressed, selected and hovered flags into one state. Pointer and
 * selection events set a flag through `Change`, which calls `OnStateChanged` only if the resulting
 * state differs.
 */
#include "engine/ui/widgets/Control.h"

#include "engine/scene/Fields.h"
#include "engine/ui/WidgetContext.h"
#include "engine/ui/input/InputRouter.h"

namespace Engine {

void Control::Describe(Fields& field) {
    field("interactable", _interactable);
    field("greyWhenOff", _greys);
    if (field.IsReading()) Rectangle();
}

void Control::SetInteractable(bool interactable) {
    Change(_interactable, interactable);
}

ControlState Control::State() const {
    // The first match wins, so a pressed control that is also selected reads as pressed.
    if (!_interactable) return ControlState::Disabled;
    if (_pressed) return ControlState::Pressed;
    if (_selected) return ControlState::Selected;
    return _hovered ? ControlState::Highlighted : ControlState::Normal;
}

void Control::Select() {
    InputRouter::Current().Select(Owner());
}

void Control::Influence(WidgetContext& context) const {
    context.Grey |= _greys && !_interactable;
}

void Control::OnDisable() {
    _pressed = _hovered = false;
    // The flag is cleared before the router is told, and neither step here goes through `Change`,
    // so `OnStateChanged` is not called from here.
    if (std::exchange(_selected, false)) InputRouter::Current().Select({});
}

void Control::SetSelected(bool selected) {
    Change(_selected, selected);
    OnSelectionChanged();
}

void Control::Change(bool& flag, bool value) {
    const ControlState before = State();
    flag = value;
    if (State() != before) OnStateChanged();
}

}  // namespace Engine
