#include "engine/ui/layout/StaysInside.h"

#include <algorithm>

#include "engine/scene/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/ScreenArea.h"

namespace Engine {
namespace {

/// The nearest area above that no notch covers, or else the topmost rectangle: the canvas.
Ref<RectTransform> BoundsOf(const SceneObject& object) {
    Ref<RectTransform> outermost;
    for (Ref<SceneObject> above = object.Parent(); above; above = above->Parent()) {
        if (above->GetComponent<ScreenArea>()) return above->GetComponent<RectTransform>();
        if (const Ref<RectTransform> rectangle = above->GetComponent<RectTransform>()) outermost = rectangle;
    }
    return outermost;
}

}  // namespace

void StaysInside::Describe(Fields& field) {
    field("margin", _margin);
}

void StaysInside::LateUpdate() {
    const Ref<RectTransform> own = Owner().GetComponent<RectTransform>();
    const Ref<SceneObject> parent = Owner().Parent();
    const Ref<RectTransform> bounds = BoundsOf(Owner());
    if (!own || !parent || !bounds) return;
    // What the layout set since it was last placed is where it rests now.
    if (!_resting || own->AnchoredPosition() != _placed.value_or(*_resting)) _resting = own->AnchoredPosition();
    const SceneObject& area = bounds->Owner();
    const auto [left, right] = own->ExtentIn(area, LayoutAxis::Horizontal);
    const float shifted = own->AnchoredPosition().X - _resting->X;
    // Where it would lie at rest, in the area's units, against the area's sides.
    const Vector3 origin = parent->TransformPoint({}), across = parent->TransformPoint({1, 0, 0});
    const float scale = area.InverseTransformPoint(across).X - area.InverseTransformPoint(origin).X;
    if (scale <= 0) return;
    const float restLeft = left - shifted * scale, restRight = right - shifted * scale;
    const Rect inside = bounds->LocalRect();
    float shift = 0;
    if (restRight > inside.Max().X - _margin) shift = inside.Max().X - _margin - restRight;
    if (restLeft + shift < inside.X + _margin) shift = inside.X + _margin - restLeft;
    const Vector2 wanted{_resting->X + shift / scale, _resting->Y};
    if (own->AnchoredPosition() != wanted) own->SetAnchoredPosition(wanted);
    _placed = wanted;
}

void StaysInside::OnDisable() {
    const Ref<RectTransform> own = Owner().GetComponent<RectTransform>();
    if (own && _resting) own->SetAnchoredPosition(*_resting);
    _resting.reset();
    _placed.reset();
}

}  // namespace Engine
