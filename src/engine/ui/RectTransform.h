#pragma once

#include <array>
#include <utility>

#include "engine/scene/Component.h"
#include "engine/scene/IAnimatable.h"
#include "engine/ui/Geometry.h"

namespace Engine {

/// The rectangle of an interface object, hung on two anchors in its parent's. It keeps the object's local position at
/// its pivot; moving the object by hand moves the anchored position too. Templates call it "Rect".
class RectTransform final : public Component, public IAnimatable {
public:
    /// The object's rectangle. One that has none is given one that fills its parent's.
    static RectTransform& Of(SceneObject& object);

    void Describe(Fields& field) override;

    /// The anchors and the pivot are fractions, of the parent's rectangle and of this one.
    Vector2 AnchorMin() const { return _anchorMin; }
    Vector2 AnchorMax() const { return _anchorMax; }
    void SetAnchors(Vector2 min, Vector2 max);
    void SetAnchorMin(Vector2 min) { SetAnchors(min, _anchorMax); }
    void SetAnchorMax(Vector2 max) { SetAnchors(_anchorMin, max); }
    Vector2 Pivot() const { return _pivot; }
    void SetPivot(Vector2 pivot);

    /// From the anchors to the pivot.
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);

    /// How much larger it is than the span of its anchors.
    Vector2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 delta);

    Vector2 Size() const { return _size; }
    float Width() const { return _size.X; }
    float Height() const { return _size.Y; }
    void SetSize(Vector2 size) { SetSizeDelta(_sizeDelta + (size - _size)); }
    void SetSize(LayoutAxis axis, float size);

    /// In the object's own space, where the pivot is the origin.
    Rect LocalRect() const { return Rect::Between(-_size * _pivot, _size * (Vector2::One - _pivot)); }
    /// Lower left, upper left, upper right, lower right. On a screen canvas the world is the screen, in pixels.
    std::array<Vector3, 4> WorldCorners() const;
    /// From the first corner to the third.
    Rect WorldRect() const;
    /// The least and the greatest of the corners along the axis, in the units of `space`.
    std::pair<float, float> ExtentIn(const SceneObject& space, LayoutAxis axis) const;

    /// Brings all pending layout up to date at once, instead of at the end of the frame.
    void RebuildLayout();

    /// "width" and "height", and "x" and "y" as a displacement from wherever layout or code puts it.
    AnimatedProperty FindAnimatedProperty(std::string_view name) override;

private:
    friend class LayoutGroup;
    friend class LayoutQueue;

    void OnEnable() override { Refresh(); }
    void OnParentChanged() override { Refresh(); }

    Rect ParentRect() const;
    void Refresh();
    void AnnounceResize();

    Vector2 _anchorMin, _anchorMax = Vector2::One;
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _anchored, _sizeDelta, _size;
    /// How far a clip has displaced it.
    Vector2 _displacement;
    /// The local position that it last gave the object, and the parent it had then.
    Vector2 _placedAt;
    const SceneObject* _placedIn = nullptr;

    /// Its share of a layout group's spare room along each axis; 0 keeps its own size.
    Vector2 _stretch = Vector2::One;
    /// A layout group leaves it alone.
    bool _free = false;
    bool _queued = false;
};

}  // namespace Engine
