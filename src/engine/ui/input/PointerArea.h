/*
 * Turns the pointer callbacks of a target into streams to subscribe to, with one subject behind
 * each kind of event. It takes every press, so targets on objects above it get none, while a drag
 * is taken only if its first movement follows the set direction.
 */
#pragma once

#include "engine/ui/input/PointerTarget.h"

namespace Engine {

/// An invisible rectangle that stops the pointer and tells what it does there.
class PointerArea final : public PointerTarget {
public:
    void Describe(Fields& field) override;

    Observable<PointerEvent> DownListener() const { return _down; }
    Observable<PointerEvent> UpListener() const { return _up; }
    Observable<PointerEvent> ClickListener() const { return _click; }
    /// These three need a drag direction.
    Observable<PointerEvent> DragBeginListener() const { return _dragBegin; }
    Observable<PointerEvent> DragListener() const { return _drag; }
    Observable<PointerEvent> DragEndListener() const { return _dragEnd; }

private:
    bool TakesPress() const override { return true; }
    // With None this is false for every movement, so the drag is left to a target further up. With
    // Horizontal, (5, 3) is taken since 25 > 9, but (3, 3) is not: a tie counts as vertical.
    bool TakesDrag(Vector2 movement) const override { return Follows(_direction, movement); }
    void OnPointerDown(const PointerEvent& event) override { _down.OnNext(event); }
    void OnPointerUp(const PointerEvent& event) override { _up.OnNext(event); }
    void OnClick(const PointerEvent& event) override { _click.OnNext(event); }
    void OnBeginDrag(const PointerEvent& event) override { _dragBegin.OnNext(event); }
    void OnDrag(const PointerEvent& event) override { _drag.OnNext(event); }
    void OnEndDrag(const PointerEvent& event) override { _dragEnd.OnNext(event); }

    DragDirection _direction = DragDirection::None;
    Subject<PointerEvent> _down, _up, _click, _dragBegin, _drag, _dragEnd;
};

}  // namespace Engine
