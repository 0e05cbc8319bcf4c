/*
 * Pushes its object down, each frame after the updates, until its top lies a gap below another
 * object, and lets it return when there is room. It tells its own moves from those of the layout
 * by comparing the position with the one it last placed. All edges are measured in the parent's
 * space, so they can be compared directly.
 */
#include "engine/ui/layout/StaysBelow.h"

#include <algorithm>

#include "engine/scene/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void StaysBelow::Describe(Fields& field) {
    field("above", _above);
    field("gap", _gap);
}

std::optional<float> StaysBelow::BottomOfAbove() const {
    const Ref<SceneObject> parent = Owner().Parent();
    // With none to stay below, or while that one is inactive, LateUpdate falls back to the resting
    // place.
    if (!_above || !parent || !_above->Owner().ActiveInHierarchy()) return std::nullopt;
    float bottom = _above->ExtentIn(*parent, LayoutAxis::Vertical).first;
    const SceneObject& above = _above->Owner();
    // Direct children may hang lower than their parent's own rectangle; deeper descendants are not
    // looked at.
    for (int child = 0; child < above.ChildCount(); ++child) {
        const SceneObject& hanging = above.Child(child);
        if (!hanging.ActiveInHierarchy()) continue;
        if (const Ref<RectTransform> rectangle = hanging.GetComponent<RectTransform>())
            bottom = std::min(bottom, rectangle->ExtentIn(*parent, LayoutAxis::Vertical).first);
    }
    return bottom;
}

void StaysBelow::LateUpdate() {
    const Ref<RectTransform> own = Owner().GetComponent<RectTransform>();
    const Ref<SceneObject> parent = Owner().Parent();
    if (!own || !parent) return;
    // What the layout set since it was last placed is where it rests now.
    if (!_resting || own->AnchoredPosition() != _placed.value_or(*_resting)) _resting = own->AnchoredPosition();
    Vector2 wanted = *_resting;
    if (const auto bottom = BottomOfAbove()) {
        // The top is worked out as it would be at rest, so that an earlier push is not counted
        // again. Resting at 0 but now at -30 with its top at 70, it would have its top at 100;
        // with a bottom of 90 and a gap of 10 it goes to -20.
        const float shift = own->AnchoredPosition().Y - wanted.Y;
        const float top = own->ExtentIn(*parent, LayoutAxis::Vertical).second - shift;
        if (top > *bottom - _gap) wanted.Y -= top - (*bottom - _gap);
    }
    if (own->AnchoredPosition() != wanted) own->SetAnchoredPosition(wanted);
    _placed = wanted;
}

// Forgetting both positions makes the next LateUpdate take whatever place it then finds as the
// resting one.
void StaysBelow::OnDisable() {
    const Ref<RectTransform> own = Owner().GetComponent<RectTransform>();
    if (own && _resting) own->SetAnchoredPosition(*_resting);
    _resting.reset();
    _placed.reset();
}

}  // namespace Engine
