/*
 * Maps a screen pixel into an object's space, falling back to zero without a result.
 */
#include "engine/ui/input/PointerTarget.h"

#include "engine/ui/CanvasView.h"

namespace Engine {

Vector2 PointerTarget::PointOn(const SceneObject& object, Vector2 pixel) {
    return CanvasView::Of(object).ToLocal(object, pixel).value_or(Vector2::Zero);
}

}  // namespace Engine
