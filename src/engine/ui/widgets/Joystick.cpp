/*
 * Turns a press and drag, or the keyboard axes, into one direction. A press puts the base under
 * the pointer and takes hold, drags set the tilt, and a release clears tilt and keys alike. Update
 * refreshes the key direction apart from that, and Direction chooses between the two.
 */
#include "engine/ui/widgets/Joystick.h"

#include "engine/platform/Input.h"
#include "engine/scene/Application.h"
#include "engine/scene/Fields.h"
#include "engine/ui/input/InputRouter.h"

namespace Engine {

void Joystick::Describe(Fields& field) {
    field("base", _base);
    field("knob", _knob);
    field("radius", _radius);
    field("deadZone", _deadZone);
}

Vector2 Joystick::Direction() const {
    // While the stick is held the keys count for nothing, even if it stands in the middle.
    return _held ? _tilt : _keys;
}

void Joystick::Release() {
    _held = false;
    _tilt = _keys = {};
    if (_base) _base->Owner().SetActive(false);
}

float Joystick::Reach() const {
    return _radius * Owner().WorldScale().X;
}

void Joystick::Update() {
    const Vector2 axes = App().Instance<Input>().Axes();
    const InputRouter& router = InputRouter::Current();
    const bool steers =
        axes != Vector2::Zero && router.Enabled() && !router.IsTyping() && HitTest().FindReachablePoint(Rectangle());
    _keys = steers ? axes.Normalized() : Vector2::Zero;
}

void Joystick::OnPointerDown(const PointerEvent& event) {
    _held = true;
    _pressedAt = event.PressPosition;
    _base->Owner().SetLocalPosition(AtDepth(PointOn(*_base->Owner().Parent(), event.PressPosition)));
    _base->Owner().SetActive(true);
    _knob->SetAnchoredPosition({});
}

void Joystick::OnBeginDrag(const PointerEvent& event) {
    // _pressedAt outlives Release, so a drag of the same press cannot take hold again after one.
    if (_pressedAt != event.PressPosition) OnPointerDown(event);
}

void Joystick::OnDrag(const PointerEvent& event) {
    if (!_held) return;
    const Vector2 offset = (event.Position - event.PressPosition) / Reach();
    // At a reach of 110, an offset of 220 pixels gives 2 and is cut to 1. One of 5 gives 0.045:
    // the knob moves, but the tilt stays zero.
    const Vector2 tilt = offset.Magnitude() > 1 ? offset.Normalized() : offset;
    _knob->SetAnchoredPosition(tilt * _radius);
    _tilt = tilt.Magnitude() > _deadZone ? tilt : Vector2::Zero;
}

}  // namespace Engine
