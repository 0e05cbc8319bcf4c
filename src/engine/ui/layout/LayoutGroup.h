#pragma once

#include <vector>

#include "engine/ui/Widget.h"

namespace Engine {

/// Places the active children of its object, in their order. It hangs each on the upper left corner.
class LayoutGroup : public Widget {
public:
    void Describe(Fields& field) override;

    Insets Padding() const { return _padding; }
    void SetPadding(Insets padding);

    std::vector<RectTransform*> Members() const;

    bool FitsContent(LayoutAxis axis) const override { return Fits(_fit, axis); }
    void Measure(LayoutAxis axis) override;
    virtual void Arrange(LayoutAxis axis) = 0;

protected:
    void OnEnable() override { InvalidateLayout(); }
    void OnChildrenChanged() override { InvalidateLayout(); }
    void OnParentChanged() override { InvalidateLayout(); }

    /// The room that the members need, without the padding.
    virtual float ContentExtent(LayoutAxis axis) const = 0;

    /// The room inside the padding.
    float Room(LayoutAxis axis) const;
    /// How far from the left or upper edge content of that extent starts.
    float StartOf(float extent, LayoutAxis axis) const;
    static void Place(RectTransform& member, LayoutAxis axis, float start, float extent);
    static bool SizesItself(const RectTransform& member, LayoutAxis axis);
    /// The member's share of spare room; 0 when it keeps its size.
    static float StretchOf(const RectTransform& member, LayoutAxis axis);

private:
    Insets _padding;
    Alignment _alignment = Alignment::Center;
    Fit _fit = Fit::None;
    Vector2 _minSize;
};

}  // namespace Engine
