#include "engine/ui/layout/LineLayout.h"

#include "engine/scene/Fields.h"

namespace Engine {

void LineLayout::Describe(Fields& field) {
    LayoutGroup::Describe(field);
    field("spacing", _spacing);
}

void LineLayout::SetSpacing(float spacing) {
    if (std::exchange(_spacing, spacing) != spacing) InvalidateLayout();
}

void LineLayout::Arrange(LayoutAxis axis) {
    axis == _direction ? ArrangeAlong() : ArrangeAcross(axis);
}

float LineLayout::ContentExtent(LayoutAxis axis) const {
    const auto members = Members();
    float sum = members.empty() ? 0 : _spacing * (members.size() - 1);
    float largest = 0;
    for (const RectTransform* member : members) {
        if (StretchOf(*member, axis) > 0) continue;
        sum += Along(member->Size(), axis);
        largest = std::max(largest, Along(member->Size(), axis));
    }
    return axis == _direction ? sum : largest;
}

void LineLayout::ArrangeAlong() {
    const auto members = Members();
    float shares = 0;
    for (const RectTransform* member : members) shares += StretchOf(*member, _direction);
    const float fixed = ContentExtent(_direction);
    const float spare = shares > 0 ? std::max(Room(_direction) - fixed, 0.f) : 0;

    float start = StartOf(fixed + spare, _direction);
    for (RectTransform* member : members) {
        const float share = StretchOf(*member, _direction);
        const float extent = share > 0 ? spare * share / shares : Along(member->Size(), _direction);
        Place(*member, _direction, start, extent);
        start += extent + _spacing;
    }
}

void LineLayout::ArrangeAcross(LayoutAxis axis) {
    for (RectTransform* member : Members()) {
        const float extent = StretchOf(*member, axis) > 0 ? Room(axis) : Along(member->Size(), axis);
        Place(*member, axis, StartOf(extent, axis), extent);
    }
}

}  // namespace Engine
