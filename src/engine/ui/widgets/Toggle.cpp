/*
 * Keeps a switch and the two objects that show it in step. SetOn ignores an equal value, while
 * SetOnWithoutNotify applies it regardless, which Awake needs for the first display.
 */
#include "engine/ui/widgets/Toggle.h"

#include "engine/scene/Fields.h"

namespace Engine {

void Toggle::Describe(Fields& field) {
    Control::Describe(field);
    field("isOn", _isOn);
    field.Optional("on", _onLook);
    field.Optional("off", _offLook);
}

void Toggle::SetOn(bool on) {
    if (on == _isOn) return;
    SetOnWithoutNotify(on);
    _changed.OnNext(on);
}

void Toggle::SetOnWithoutNotify(bool on) {
    _isOn = on;
    if (_onLook) _onLook->SetActive(on);
    if (_offLook) _offLook->SetActive(!on);
}

}  // namespace Engine
