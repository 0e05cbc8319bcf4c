#pragma once

#include "engine/ui/RectTransform.h"

namespace Engine {

class Painter;
struct WidgetContext;

/// The base of interface components: the hooks through which canvases lay them out, draw them and find them.
class Widget : public Component {
public:
    RectTransform& Rectangle() const;

    /// Whether it sets its own size along the axis from its content.
    virtual bool FitsContent(LayoutAxis) const { return false; }
    /// Sets that size. Its children have been measured, and all widths are final before heights are measured.
    virtual void Measure(LayoutAxis) {}

    /// Changes what it and everything below it inherit.
    virtual void Influence(WidgetContext&) const {}
    virtual void Paint(Painter&) {}
    /// Whether a pointer inside its rectangle stops here.
    virtual bool CatchesPointer() const { return false; }

protected:
    /// Has its layout redone before the frame is drawn.
    void InvalidateLayout() const;

private:
    mutable Ref<RectTransform> _rectangle;
};

}  // namespace Engine
