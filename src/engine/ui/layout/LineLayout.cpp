/*
 * Lays members out one after another along one axis and aligns each by itself across it. Along the
 * line, spare room goes to stretching members by their stretch; when room is short, members sized
 * by their content shrink instead. ContentExtent serves both the group's measure and this sharing,
 * so the two agree on what the line needs.
 */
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
    // The empty case is split off because size() - 1 would wrap round on an unsigned count.
    float sum = members.empty() ? 0 : _spacing * (members.size() - 1);
    float largest = 0;
    for (const RectTransform* member : members) {
        // A stretching member adds no extent, though its spacing still counts: 50, a stretching
        // one and 30 with spacing 10 need 100 along the line and 50 across.
        if (StretchOf(*member, axis) > 0) continue;
        sum += Along(member->Size(), axis);
        largest = std::max(largest, Along(member->Size(), axis));
    }
    return axis == _direction ? sum : largest;
}

bool LineLayout::GivesWay(const RectTransform& member, LayoutAxis axis) {
    return axis == LayoutAxis::Horizontal && SizesItself(member, axis);
}

float LineLayout::ShareOf(const RectTransform& member, bool cramped) const {
    if (!cramped) return StretchOf(member, _direction);
    // Shares by width make members shrink in proportion. Stretching members get none here and end
    // with extent 0.
    return GivesWay(member, _direction) ? member.Width() : 0;
}

void LineLayout::ArrangeAlong() {
    const auto members = Members();
    const float needed = ContentExtent(_direction);
    const bool cramped = needed > Room(_direction);
    float shares = 0;
    for (const RectTransform* member : members) shares += ShareOf(*member, cramped);
    // Widths 80 and 40 in a room of 90 without spacing are 30 short: -30 / 120 is -0.25 per share,
    // leaving 60 and 30. The floor of -1 keeps an extent from going below zero.
    const float perShare = shares > 0 ? std::max((Room(_direction) - needed) / shares, -1.f) : 0;

    // Once shares have filled the room no slack is left, so alignment matters only when nothing
    // stretches or when the line still overflows.
    float start = StartOf(needed + perShare * shares, _direction);
    for (RectTransform* member : members) {
        const float own = StretchOf(*member, _direction) > 0 ? 0 : Along(member->Size(), _direction);
        const float extent = own + perShare * ShareOf(*member, cramped);
        Place(*member, _direction, start, extent);
        start += extent + _spacing;
    }
}

void LineLayout::ArrangeAcross(LayoutAxis axis) {
    for (RectTransform* member : Members()) {
        const float own = Along(member->Size(), axis);
        // Across the line, a member too wide is cut to the room only if its width comes from its
        // content; others keep their size and overflow.
        const bool takesRoom = StretchOf(*member, axis) > 0 || (own > Room(axis) && GivesWay(*member, axis));
        const float extent = takesRoom ? Room(axis) : own;
        Place(*member, axis, StartOf(extent, axis), extent);
    }
}

}  // namespace Engine
