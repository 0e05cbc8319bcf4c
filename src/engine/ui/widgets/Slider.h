#pragma once

#include "engine/ui/widgets/Control.h"

namespace Engine {

class Image;

/// A value picked from left to right. The handle travels the width of its parent.
class Slider final : public Control {
public:
    void Describe(Fields& field) override;

    float MinValue() const { return _min; }
    float MaxValue() const { return _max; }
    /// Clamps the value to the new range.
    void SetRange(float min, float max);

    float Value() const { return _value; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    Observable<float> ChangeListener() const { return _changed; }

private:
    void Awake() override { SetValueWithoutNotify(_value); }
    bool TakesDrag(Vector2 movement) const override { return Follows(DragDirection::Horizontal, movement); }
    void OnClick(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;

    float _min = 0, _max = 1, _value = 0;
    bool _wholeNumbers = false;
    Ref<Image> _fill;
    Ref<RectTransform> _handle;
    Subject<float> _changed;
};

}  // namespace Engine
