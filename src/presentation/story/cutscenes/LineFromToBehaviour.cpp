/*
 * Rewrites the line's two points and its width on every late update from the current positions of
 * both ends, so it follows whatever moves them.
 */
#include "presentation/story/cutscenes/LineFromToBehaviour.h"

#include "engine/render/LineRenderer.h"
#include "engine/scene/Fields.h"

namespace Borea {

void LineFromToBehaviour::Describe(Fields& field) {
    field("startPoint", _startPoint);
    field("endPoint", _endPoint);
    field("lineRenderer", _lineRenderer);
}

void LineFromToBehaviour::LateUpdate() {
    _lineRenderer->SetPoints({_startPoint->Position(), _endPoint->Position()});
    _lineRenderer->SetWidth(RopeWidth);
}

}  // namespace Borea
