#pragma once

#include "engine/ui/Widget.h"

namespace Engine {

/// Hides whatever follows it on its object, and everything below, outside its rectangle: from the pointer too.
class Mask final : public Widget {
public:
    void Describe(Fields& field) override;

    /// What stays visible, in the object's own space.
    Rect Window() const { return _inset.Shrink(Rectangle().LocalRect()); }
    /// Over how many units things fade out towards the sides, and towards the top and bottom.
    Vector2 Softness() const { return _softness; }

    void Influence(WidgetContext& context) const override;

private:
    Insets _inset;
    Vector2 _softness;
};

}  // namespace Engine
