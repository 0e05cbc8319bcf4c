#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace Engine {

/// Members in one row or column. One whose anchors stretch fills the line across, or shares what is left along it.
/// Members that take their width from their content give way when there is too little, so that texts wrap or shrink.
class LineLayout : public LayoutGroup {
public:
    void Describe(Fields& field) override;

    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing);

    void Arrange(LayoutAxis axis) override;

protected:
    explicit LineLayout(LayoutAxis direction) : _direction(direction) {}

private:
    float ContentExtent(LayoutAxis axis) const override;
    static bool GivesWay(const RectTransform& member, LayoutAxis axis);
    /// How much the member gains or loses, relative to the others, when the room is not what they need together.
    float ShareOf(const RectTransform& member, bool cramped) const;
    void ArrangeAlong();
    void ArrangeAcross(LayoutAxis axis);

    LayoutAxis _direction;
    float _spacing = 0;
};

class HorizontalLayout final : public LineLayout {
public:
    HorizontalLayout() : LineLayout(LayoutAxis::Horizontal) {}
};

class VerticalLayout final : public LineLayout {
public:
    VerticalLayout() : LineLayout(LayoutAxis::Vertical) {}
};

}  // namespace Engine
