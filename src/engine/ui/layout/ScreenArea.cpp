/*
 * Expresses an area of the screen, given in pixels, as anchors relative to the portrait column.
 */
#include "engine/ui/layout/ScreenArea.h"

#include "engine/platform/Screen.h"
#include "engine/scene/Application.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"

namespace Engine {

void ScreenArea::Describe(Fields& field) {
    field("part", _part);
}

void ScreenArea::Refresh() {
    const Screen& screen = App().Instance<Screen>();
    const Rect column = Canvas::Column();
    const auto anchorAt = [&](Vector2 pixel) {
        const Vector2 anchor{(pixel.X - column.X) / column.Width, (pixel.Y - column.Y) / column.Height};
        // Only the whole window may reach past the column: with a column at x 100, 400 wide, in a
        // window 600 wide, the anchors are -0.25 and 1.25.
        return _part == ScreenPart::Whole ? anchor : Vector2{Clamp01(anchor.X), Clamp01(anchor.Y)};
    };
    const Rect area = _part == ScreenPart::Whole ? Rect::Between({}, screen.Size()) : screen.SafeArea();
    Rectangle().SetAnchors(anchorAt(area.Min()), anchorAt(area.Max()));
}

}  // namespace Engine
