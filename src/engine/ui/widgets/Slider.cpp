/*
 * Keeps a value within a range and shows it through an optional fill and handle. Clicks, drags and
 * SetRange go through SetValue, which leaves rounding, clamping and drawing to
 * SetValueWithoutNotify and reports only a value that came out different.
 */
#include "engine/ui/widgets/Slider.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"

namespace Engine {

void Slider::Describe(Fields& field) {
    Control::Describe(field);
    field("min", _min);
    field("max", _max);
    field("value", _value);
    field("wholeNumbers", _wholeNumbers);
    field.Optional("fill", _fill);
    field.Optional("handle", _handle);
}

void Slider::SetRange(float min, float max) {
    _min = min;
    _max = max;
    SetValue(_value);
}

void Slider::SetValue(float value) {
    const float before = _value;
    SetValueWithoutNotify(value);
    if (_value != before) _changed.OnNext(_value);
}

void Slider::SetValueWithoutNotify(float value) {
    // Clamping comes last, so the range has the final word over the rounding.
    _value = Clamp(_wholeNumbers ? std::nearbyint(value) : value, _min, _max);
    const float fraction = InverseLerp(_min, _max, _value);
    if (_fill) _fill->SetFill(fraction);
    if (_handle) _handle->SetAnchors({fraction, _handle->AnchorMin().Y}, {fraction, _handle->AnchorMax().Y});
}

void Slider::OnDrag(const PointerEvent& event) {
    // Without a handle the slider's own rectangle is the track. A quarter of the way along it, a
    // range from 0 to 10 gives 2.5.
    SceneObject& track = _handle ? *_handle->Owner().Parent() : Owner();
    const Rect rect = RectTransform::Of(track).LocalRect();
    SetValue(Lerp(_min, _max, InverseLerp(rect.X, rect.Max().X, PointOn(track, event.Position).X)));
}

}  // namespace Engine
