#pragma once

#include "engine/ui/Widget.h"

namespace Engine {

/// Screen pixels.
struct PointerEvent {
    Vector2 Position;
    Vector2 PressPosition;
};

BOREA_ENUM(DragDirection, None, Horizontal, Vertical, Any);

/// Whether something that moves in that direction takes a drag that starts with this movement.
constexpr bool Follows(DragDirection direction, Vector2 movement) {
    const bool sideways = movement.X * movement.X > movement.Y * movement.Y;
    return direction == DragDirection::Any ||
           direction == (sideways ? DragDirection::Horizontal : DragDirection::Vertical);
}

/// A widget that answers the pointer anywhere in its rectangle or on anything below it. An event goes to the nearest
/// object, from the one that was hit upwards, that has a target which takes it, and there to every such target.
class PointerTarget : public Widget {
public:
    bool CatchesPointer() const override { return true; }

    /// A target that does not answer still keeps the press from those above it.
    virtual bool Answers() const { return true; }
    /// A backdrop lets through a tap on a control that lies behind it.
    virtual bool IsBackdrop() const { return false; }

    virtual bool TakesPress() const { return false; }
    virtual void OnPointerDown(const PointerEvent&) {}
    /// The press is over, or has become another object's drag.
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnClick(const PointerEvent&) {}
    virtual void OnHover(bool) {}

    /// Asked with the first movement of a drag, or with the direction of the wheel.
    virtual bool TakesDrag(Vector2) const { return false; }
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    virtual void OnWheel(float) {}

protected:
    /// Where the pixel lies in the object's own space.
    static Vector2 PointOn(const SceneObject& object, Vector2 pixel);
};

}  // namespace Engine
