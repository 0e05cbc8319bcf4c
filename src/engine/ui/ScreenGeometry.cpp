/*
 * Turns rectangles in an object's own space into pixel rectangles and compares them. ShownRect
 * projects a widget's rectangle, then walks its mask chain outwards, cutting the result by the
 * projected window of each mask until the chain ends or nothing is left. An empty optional stands
 * for nothing to measure or see, and it ends that walk.
 */
#include "engine/ui/ScreenGeometry.h"

#include <algorithm>

#include "engine/ui/CanvasSystem.h"
#include "engine/ui/CanvasView.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"

namespace Engine::ScreenGeometry {

float LaidOutSlackAt(float screenHeight) {
    // On a screen 960 high, 4 units become 2 pixels.
    return LaidOutSlack * screenHeight / 1920;
}

std::optional<Rect> Intersection(const Rect& a, const Rect& b) {
    const Vector2 low{std::max(a.X, b.X), std::max(a.Y, b.Y)};
    const Vector2 high{std::min(a.Max().X, b.Max().X), std::min(a.Max().Y, b.Max().Y)};
    // Rectangles that only share an edge, and those without width or height, have no intersection:
    // X from 0 to 10 against 10 to 20 gives none.
    if (high.X <= low.X || high.Y <= low.Y) return std::nullopt;
    return Rect::Between(low, high);
}

Rect Union(const Rect& a, const Rect& b) {
    return Rect::Between({std::min(a.X, b.X), std::min(a.Y, b.Y)},
                         {std::max(a.Max().X, b.Max().X), std::max(a.Max().Y, b.Max().Y)});
}

bool Contains(const Rect& outer, const Rect& inner, float slack) {
    return inner.X >= outer.X - slack && inner.Y >= outer.Y - slack && inner.Max().X <= outer.Max().X + slack &&
           inner.Max().Y <= outer.Max().Y + slack;
}

bool Overlaps(const Rect& a, const Rect& b, float slack) {
    const auto both = Intersection(a, b);
    return both && both->Width > slack && both->Height > slack;
}

std::optional<Rect> Project(const CanvasView& view, const SceneObject& object, const Rect& local) {
    std::optional<Rect> covered;
    for (const Vector2 corner :
         {local.Min(), Vector2{local.X, local.Max().Y}, local.Max(), Vector2{local.Max().X, local.Y}}) {
        const Vector3 pixel = view.Project(object.TransformPoint(AtDepth(corner)));
        if (pixel.Z < 0) return std::nullopt;
        const Rect point{pixel.X, pixel.Y, 0, 0};
        // The first corner starts the box, as a union with a zero rectangle would pull in the
        // origin. A turned object yields the upright box around its corners.
        covered = covered ? Union(*covered, point) : point;
    }
    return covered;
}

std::optional<Rect> ShownRect(const ShownWidget& shown, const CanvasView& view) {
    return ShownRect(shown, view, shown.Widget->Rectangle().LocalRect());
}

std::optional<Rect> ShownRect(const ShownWidget& shown, const CanvasView& view, const Rect& local) {
    std::optional<Rect> rect = Project(view, shown.Widget->Owner(), local);
    for (const auto* masks = shown.Context.Masks.get(); masks && rect; masks = masks->Outer.get()) {
        const auto window = Project(view, masks->Innermost->Owner(), masks->Innermost->Window());
        rect = window ? Intersection(*rect, *window) : std::nullopt;
    }
    return rect;
}

bool IsSeen(float alpha, float opacity) {
    // Alpha 0.2 in opacity 0.2 gives 0.04, which is unseen.
    return alpha * opacity >= FaintestSeen;
}

bool IsSeen(const ShownWidget& shown) {
    const auto* graphic = dynamic_cast<const Graphic*>(shown.Widget);
    return graphic && IsSeen(graphic->Alpha(), shown.Context.Opacity);
}

}  // namespace Engine::ScreenGeometry
