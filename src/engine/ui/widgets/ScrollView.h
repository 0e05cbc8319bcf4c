#pragma once

#include <optional>

#include "engine/ui/input/PointerTarget.h"

namespace Engine {

/// Moves its content behind the content's parent, the viewport, by drag and wheel. The content glides on when it is let
/// go and springs back from beyond its ends, also when code has moved it there. Disable it to hold the content still.
class ScrollView final : public PointerTarget {
public:
    void Describe(Fields& field) override;

    RectTransform& Content() const { return *_content; }
    void SetContent(const Ref<RectTransform>& content);
    RectTransform& Viewport() const;

    /// From 0 to 1: x from the left end and y from the bottom, so that a list starts at y = 1.
    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    /// Moves just far enough to show the whole of a rectangle inside the content.
    void Reveal(const RectTransform& item);
    void StopMovement() { _velocity = {}; }

    /// The normalized position, in each frame in which the content has moved or changed its size.
    Observable<Vector2> ValueListener() const { return _value; }
    Observable<PointerEvent> DragBeginListener() const { return _dragBegin; }
    Observable<PointerEvent> DragEndListener() const { return _dragEnd; }

    bool TakesDrag(Vector2 movement) const override { return Follows(_direction, movement); }

private:
    void OnDisable() override;
    void LateUpdate() override;

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(float notches) override;

    /// The anchored positions at which the content leaves no gap in the viewport.
    Rect Travel() const;
    /// Moves the content in the directions in which it scrolls.
    void MoveTo(Vector2 position);
    void Glide(float seconds);

    Ref<RectTransform> _content;
    DragDirection _direction = DragDirection::Vertical;
    bool _elastic = true;
    bool _inertia = true;

    /// From the pointer to the content's position, while it is dragged.
    std::optional<Vector2> _grip;
    Vector2 _velocity;
    Vector2 _lastPosition;
    Vector2 _lastSlack;
    Subject<Vector2> _value;
    Subject<PointerEvent> _dragBegin, _dragEnd;
};

}  // namespace Engine
