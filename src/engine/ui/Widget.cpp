/*
 * Looks up a widget's rectangle on first use, keeps it, and marks it for layout.
 */
#include "engine/ui/Widget.h"

#include "engine/ui/layout/LayoutQueue.h"

namespace Engine {

RectTransform& Widget::Rectangle() const {
    if (!_rectangle) _rectangle = RectTransform::Of(Owner());
    return *_rectangle;
}

void Widget::InvalidateLayout() const {
    LayoutQueue::Current().Mark(Rectangle());
}

}  // namespace Engine
