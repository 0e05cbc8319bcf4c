#pragma once

#include "engine/ui/input/PointerTarget.h"

namespace Engine {

/// A stick that appears wherever its rectangle is pressed. Disable it to switch it off. The arrow keys and WASD steer
/// too, for as long as a pointer could. Controls behind it, such as buttons in the world, can still be tapped.
class Joystick final : public PointerTarget {
public:
    void Describe(Fields& field) override;

    /// At most 1 long, with y up.
    Vector2 Direction() const;
    float Horizontal() const { return Direction().X; }
    float Vertical() const { return Direction().Y; }

    bool IsHeld() const { return _held; }
    /// Lets go of the stick, as if the finger had been lifted. It needs a new press to move again.
    void Release();

    /// How far from the press the pointer has to go for a full tilt, in pixels.
    float Reach() const;

private:
    void Awake() override { Release(); }
    void OnDisable() override { Release(); }
    void Update() override;

    bool IsBackdrop() const override { return true; }
    bool TakesPress() const override { return true; }
    bool TakesDrag(Vector2) const override { return true; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent&) override { Release(); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { Release(); }

    Ref<RectTransform> _base;
    Ref<RectTransform> _knob;
    /// The knob's greatest distance from the middle, in units.
    float _radius = 110;
    /// The part of the radius that counts as no tilt.
    float _deadZone = 0.08f;

    bool _held = false;
    Vector2 _tilt;
    Vector2 _keys;
    /// Where it was last pressed. A drag from anywhere else began on a control behind it.
    std::optional<Vector2> _pressedAt;
};

}  // namespace Engine
