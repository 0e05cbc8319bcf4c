/*
 * Works out an interface object's size and local position from its parent's rectangle, its
 * anchors, pivot, offset and size delta. Nearly every change ends in Refresh, which places the
 * object and, if the size is new, has AnnounceResize refresh the children and queue the layout.
 * Changes therefore run down the tree and stop where a size stays the same. The object's local
 * position is shared with outside code, so _placedAt remembers what was last written there, and
 * any difference counts as a move by hand.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <limits>

#include "engine/ui/InterfaceFields.h"
#include "engine/ui/layout/LayoutQueue.h"

namespace Engine {
namespace {

/// The first nine are those of `Alignment`.
BOREA_ENUM(Anchor, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight, Fill, FillTop,
           FillWidth, FillBottom, FillLeft, FillHeight, FillRight);

/// From the lower anchor to the upper one.
Rect SpanOf(Anchor anchor) {
    // Half a step for each place in the enum, so FillLeft, FillHeight and FillRight give x 0, 0.5
    // and 1. The tests below run from the last group back and depend on that order.
    const auto step = [anchor](Anchor first) { return (static_cast<int>(anchor) - static_cast<int>(first)) * 0.5f; };
    if (anchor >= Anchor::FillLeft) return {step(Anchor::FillLeft), 0, 0, 1};
    if (anchor >= Anchor::FillTop) return {0, 1 - step(Anchor::FillTop), 1, 0};
    if (anchor == Anchor::Fill) return {0, 0, 1, 1};
    const Vector2 point = PointOf(static_cast<Alignment>(anchor));
    return Rect::Between(point, point);
}

}  // namespace

RectTransform& RectTransform::Of(SceneObject& object) {
    if (const auto existing = object.GetComponent<RectTransform>()) return *existing;
    RectTransform& added = *object.AddComponent<RectTransform>();
    // Lets the caller read a finished size straight away.
    added.Refresh();
    return added;
}

void RectTransform::Describe(Fields& field) {
    std::optional<Anchor> anchor;
    std::optional<Vector2> size, pivot, min, max;
    Vector2 at;
    Insets inset;
    float flex = 1;
    field("anchor", anchor);
    field("min", min);
    field("max", max);
    field("pivot", pivot);
    field("at", at);
    field("size", size);
    field("inset", inset);
    field("flex", flex);
    field("free", _free);
    if (!field.IsReading()) return;

    // Without an anchor, a given size means centred and no size means filling the parent. The
    // pivot defaults to the middle of the span, so a TopLeft anchor also puts the pivot at the top
    // left.
    const Rect span = SpanOf(anchor.value_or(size ? Anchor::Center : Anchor::Fill));
    _anchorMin = min.value_or(span.Min());
    _anchorMax = max.value_or(span.Max());
    _pivot = pivot.value_or(span.Center());
    // Together with the size delta below, this turns insets into margins. Filling a parent 100
    // wide with 10 left and 30 right at pivot 0.5 gives an offset of -10 and a delta of -40: 60
    // wide, from 10 to 70.
    _anchored = at + inset.Low() * (Vector2::One - _pivot) - inset.High() * _pivot;
    for (const LayoutAxis axis : {LayoutAxis::Horizontal, LayoutAxis::Vertical}) {
        const bool stretched = Along(_anchorMin, axis) != Along(_anchorMax, axis);
        // Along a stretched axis the insets set the size and "size" is ignored; along the other,
        // "size" is used, or zero.
        Along(_sizeDelta, axis) = stretched ? -Along(inset.Total(), axis) : Along(size.value_or(Vector2::Zero), axis);
        Along(_stretch, axis) = stretched ? flex : 0;
    }
    Refresh();
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    if (min == _anchorMin && max == _anchorMax) return;
    _anchorMin = min;
    _anchorMax = max;
    Refresh();
}

void RectTransform::SetPivot(Vector2 pivot) {
    if (std::exchange(_pivot, pivot) == pivot) return;
    Refresh();
    // A new pivot shifts the local rectangle that the children hang in, yet leaves the size alone,
    // so Refresh would not tell them.
    AnnounceResize();
}

Vector2 RectTransform::AnchoredPosition() const {
    // With an offset of 10, placed at 110 and since moved by hand to 115, this gives 15.
    return _anchored + (Owner().LocalPosition().XY() - _placedAt);
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    _anchored = position;
    // Forgets earlier moves by hand, which Refresh would otherwise add to the new position.
    _placedAt = Owner().LocalPosition().XY();
    Refresh();
}

void RectTransform::SetSizeDelta(Vector2 delta) {
    if (std::exchange(_sizeDelta, delta) != delta) Refresh();
}

void RectTransform::SetSize(LayoutAxis axis, float size) {
    Vector2 delta = _sizeDelta;
    // Takes off the span of the anchors: 150 in a parent 200 wide with anchors 0 and 1 gives a
    // delta of -50.
    Along(delta, axis) = size - Along(ParentRect().Size() * (_anchorMax - _anchorMin), axis);
    SetSizeDelta(delta);
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
    const auto corner = [&, rect = LocalRect()](float x, float y) {
        return Owner().TransformPoint(AtDepth(PointIn(rect, {x, y})));
    };
    return {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)};
}

Rect RectTransform::WorldRect() const {
    const auto corners = WorldCorners();
    return Rect::Between(corners[0].XY(), corners[2].XY());
}

// Goes through all four corners, since under rotation any of them may be the outermost.
std::pair<float, float> RectTransform::ExtentIn(const SceneObject& space, LayoutAxis axis) const {
    float least = std::numeric_limits<float>::infinity(), greatest = -least;
    for (const Vector3 corner : WorldCorners()) {
        Vector2 at = space.InverseTransformPoint(corner).XY();
        least = std::min(least, Along(at, axis));
        greatest = std::max(greatest, Along(at, axis));
    }
    return {least, greatest};
}

void RectTransform::RebuildLayout() {
    LayoutQueue::Current().Mark(*this);
    LayoutQueue::Current().Flush();
}

AnimatedProperty RectTransform::FindAnimatedProperty(std::string_view name) {
    const LayoutAxis axis = name == "x" || name == "width" ? LayoutAxis::Horizontal : LayoutAxis::Vertical;
    if (name == "width" || name == "height") {
        return {[=, this] { return Along(_size, axis); }, [=, this](float size) { SetSize(axis, size); }};
    }
    if (name != "x" && name != "y") return {};
    // Kept apart from the anchored position, so a clip and code that moves the rectangle do not
    // overwrite each other.
    const auto displace = [=, this](float distance) {
        Along(_displacement, axis) = distance;
        Refresh();
    };
    return {[=, this] { return Along(_displacement, axis); }, displace};
}

Rect RectTransform::ParentRect() const {
    // A bare node inside the interface groups its children, and so fills its own parent.
    SceneObject* parent = Owner().Parent().Get();
    // An empty rectangle puts all anchors at the origin and leaves the size delta as the whole
    // size.
    if (!parent || !Owner().InheritsPose() || !parent->GetComponentInParent<RectTransform>(Inactive::Include))
        return {};
    // May give a bare parent a rectangle, and through its Refresh do the same for bare nodes
    // further up, until one that has its own.
    return Of(*parent).LocalRect();
}

void RectTransform::Refresh() {
    SceneObject& object = Owner();
    const Rect parent = ParentRect();
    const Rect span = Rect::Between(PointIn(parent, _anchorMin), PointIn(parent, _anchorMax));
    const Vector2 reference = PointIn(span, _pivot) + _displacement;
    const Vector3 position = object.LocalPosition();

    // An object that changed its parent and kept its place in the world stays there.
    const SceneObject* previous = std::exchange(_placedIn, object.Parent().Get());
    // Needs a former parent, a new one and a position other than the last one written. If the
    // local position is unchanged, the offset is kept and applied in the new parent.
    const bool carriedOver = previous && previous != _placedIn && position.XY() != _placedAt;
    // Must come before _placedAt is overwritten, as AnchoredPosition measures moves by hand
    // against the old value.
    _anchored = carriedOver ? position.XY() - reference : AnchoredPosition();
    _placedAt = reference + _anchored;
    object.SetLocalPosition(AtDepth(_placedAt, position.Z));

    const Vector2 size = span.Size() + _sizeDelta;
    // The new size is stored before the announcement, because the children read it through
    // ParentRect.
    if (std::exchange(_size, size) != size) AnnounceResize();
}

void RectTransform::AnnounceResize() {
    SceneObject& object = Owner();
    for (int i = 0; i < object.ChildCount(); ++i) {
        // Bare nodes have no rectangle only while nothing below them has one.
        if (const auto child = object.Child(i).GetComponent<RectTransform>()) child->Refresh();
    }
    LayoutQueue::Current().Mark(*this);
}

}  // namespace Engine
