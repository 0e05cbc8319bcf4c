/*
 * Holds what the concrete groups share: choosing members, taking a size from the content, and
 * writing a member's place into its rectangle. On each axis Measure has to come before Arrange,
 * because Room reads the size that Measure set. Subclasses supply the content's extent and the
 * order of places, and use the helpers here for alignment and stretching.
 */
#include "engine/ui/layout/LayoutGroup.h"

#include "engine/ui/InterfaceFields.h"

namespace Engine {

void LayoutGroup::Describe(Fields& field) {
    field("padding", _padding);
    field("align", _alignment);
    field("fit", _fit);
    field("minSize", _minSize);
}

void LayoutGroup::SetPadding(Insets padding) {
    // Setting the padding it already has queues no layout.
    if (std::exchange(_padding, padding) != padding) InvalidateLayout();
}

std::vector<RectTransform*> LayoutGroup::Members() const {
    std::vector<RectTransform*> members;
    for (int i = 0; i < Owner().ChildCount(); ++i) {
        SceneObject& child = Owner().Child(i);
        if (!child.ActiveSelf()) continue;
        // A free rectangle keeps its own place: it is neither measured as content nor moved.
        if (RectTransform& member = RectTransform::Of(child); !member._free) members.push_back(&member);
    }
    return members;
}

void LayoutGroup::Measure(LayoutAxis axis) {
    // The least size counts the padding in: content 80 with padding 20 and a least size of 120
    // gives 120, not 140.
    Rectangle().SetSize(axis, std::max(ContentExtent(axis) + Along(_padding.Total(), axis), Along(_minSize, axis)));
}

float LayoutGroup::Room(LayoutAxis axis) const {
    return Along(Rectangle().Size() - _padding.Total(), axis);
}

float LayoutGroup::StartOf(float extent, LayoutAxis axis) const {
    const Vector2 place = PointOf(_alignment);
    const float slack = Room(axis) - extent;
    // Alignment points have y up, while the start is counted down from the upper edge, hence 1 -
    // Y. With slack 40, Y = 1 starts at the padding and Y = 0 starts 40 lower. Slack is negative
    // when the content is too large, so the overflow is spread by the same alignment.
    return axis == LayoutAxis::Horizontal ? _padding.Left + slack * place.X : _padding.Top + slack * (1 - place.Y);
}

void LayoutGroup::Place(RectTransform& member, LayoutAxis axis, float start, float extent) {
    const bool horizontal = axis == LayoutAxis::Horizontal;
    Vector2 position = member.AnchoredPosition();
    // Anchored positions grow upwards, so the vertical start is negated: start 10, extent 40 and
    // pivot 0.5 give -30.
    Along(position, axis) = horizontal ? start + extent * member._pivot.X : -start - extent * (1 - member._pivot.Y);
    // With both anchors on one point, the size delta is the size itself.
    Along(member._anchorMin, axis) = Along(member._anchorMax, axis) = horizontal ? 0 : 1;
    Along(member._sizeDelta, axis) = extent;
    member.SetAnchoredPosition(position);
}

bool LayoutGroup::SizesItself(const RectTransform& member, LayoutAxis axis) {
    const auto fits = [axis](const Ref<Widget>& widget) { return widget->FitsContent(axis); };
    return std::ranges::any_of(member.Owner().GetComponents<Widget>(), fits);
}

float LayoutGroup::StretchOf(const RectTransform& member, LayoutAxis axis) {
    const float stretch = Along(member._stretch, axis);
    // A member that sizes itself from its content ignores its stretch, or the two would set the
    // same extent.
    return stretch > 0 && !SizesItself(member, axis) ? stretch : 0;
}

}  // namespace Engine
