/*
 * Looks a widget up among those its root canvas shows, and turns the entry found into a screen
 * rectangle.
 */
#include "inspection/ScreenRects.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/CanvasView.h"
#include "engine/ui/ScreenGeometry.h"

namespace Engine {

std::optional<Rect> ScreenRectOf(const Widget& widget) {
    const Ref<Canvas> root = Canvas::RootOf(widget.Owner());
    if (!root) return std::nullopt;
    const CanvasView view{root->Space()};
    for (const ShownWidget& shown : CanvasSystem::Current().ShownOn(*root)) {
        // Matched by address, since the masks come with the shown entry's context, not with the
        // widget.
        if (shown.Widget == &widget) return ScreenGeometry::ShownRect(shown, view);
    }
    return std::nullopt;
}

}  // namespace Engine
