/*
 * Decides once, on waking, whether a canvas is matched by width (0) or by height (1).
 */
#include "ui/widgets/UiAspectRatioBehaviour.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"

namespace Borea {

void UiAspectRatioBehaviour::Describe(Fields& field) {
    field("canvas", _canvas);
}

void UiAspectRatioBehaviour::Awake() {
    const Rect view = Canvas::Column();
    // A view of 450 by 1000 gives 0.45, which is below 0.461, hence 0.
    _canvas->SetMatch(view.Width / view.Height < Aspect ? 0 : 1);
}

}  // namespace Borea
