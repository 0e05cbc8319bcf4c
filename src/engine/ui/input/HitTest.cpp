/*
 * Finds what lies under a pixel and who would answer a press or drag there. `HitTest::At` goes
 * through the layers front to back and yields a `Hit`, which then looks up the hierarchy for its
 * targets. `FindReachablePoint` runs the same search over sample pixels, so its answer agrees with
 * what real input would reach.
 */
#include "engine/ui/input/HitTest.h"

#include "engine/platform/Screen.h"
#include "engine/scene/Application.h"
#include "engine/ui/Mask.h"
#include "engine/ui/input/PointerTarget.h"

namespace Engine {
namespace {

bool Covers(const ShownWidget& shown, const PointerRay& ray) {
    const auto isInside = [&](const Widget& widget, const Rect& rect) {
        // Each rectangle is tested on its own object's plane, so a mask may be turned differently
        // from what it clips. A ray that misses the plane counts as outside.
        const auto point = CanvasPlane(widget.Owner().LocalToWorld()).Meet(ray);
        return point && rect.Contains(*point);
    };
    if (!isInside(*shown.Widget, shown.Widget->Rectangle().LocalRect())) return false;
    // Every mask in the chain must contain the point, from the innermost outwards.
    for (const auto* masks = shown.Context.Masks.get(); masks; masks = masks->Outer.get()) {
        if (!isInside(*masks->Innermost, masks->Innermost->Window())) return false;
    }
    return true;
}

bool IsOnScreen(Vector2 pixel) {
    return Rect::Between({}, App().Instance<Screen>().Size()).Contains(pixel);
}

/// Pixels spread over the rectangle, the middle one first.
std::vector<Vector2> SamplesOf(const RectTransform& rectangle, const CanvasView& view) {
    // 25 points at most, staying a tenth away from the edges. Those off the screen are dropped, so
    // the result can be empty.
    constexpr float Fractions[] = {0.5f, 0.3f, 0.7f, 0.1f, 0.9f};
    std::vector<Vector2> pixels;
    for (const float y : Fractions) {
        for (const float x : Fractions) {
            const Vector3 local = AtDepth(PointIn(rectangle.LocalRect(), {x, y}));
            const Vector2 pixel = view.Project(rectangle.Owner().TransformPoint(local)).XY();
            if (IsOnScreen(pixel)) pixels.push_back(pixel);
        }
    }
    return pixels;
}

/// The accepted targets of the nearest object that has any.
std::vector<Ref<PointerTarget>> NearestTargets(Ref<SceneObject> object, auto accepts) {
    // Disabled targets do not stop the climb. All targets returned belong to one object, which is
    // why callers may take the owner of the first for the whole list.
    for (; object; object = object->Parent()) {
        auto targets = object->GetComponents<PointerTarget>();
        std::erase_if(targets, [&](const auto& target) { return !target->IsActiveAndEnabled() || !accepts(*target); });
        if (!targets.empty()) return targets;
    }
    return {};
}

bool IsBackdrop(const Widget& widget) {
    const auto* target = dynamic_cast<const PointerTarget*>(&widget);
    return target && target->IsBackdrop();
}

}  // namespace

std::vector<Ref<PointerTarget>> Hit::PressTargets() const {
    if (!Interactable) return {};
    auto targets = NearestTargets(Object, [](const PointerTarget& target) { return target.TakesPress(); });
    // Filtered after the search on purpose: a target that takes presses but does not answer still
    // stops them from reaching a parent. A drag differs, as `DragTargets` asks for `Answers`
    // during the search and so passes on to the parent.
    std::erase_if(targets, [](const auto& target) { return !target->Answers(); });
    return targets;
}

std::vector<Ref<PointerTarget>> Hit::DragTargets(Vector2 movement) const {
    if (!Interactable) return {};
    const auto accepts = [&](const PointerTarget& target) { return target.Answers() && target.TakesDrag(movement); };
    const auto targets = NearestTargets(Object, accepts);
    // Only when nothing above the object takes the drag does the backdrop in front of it get a
    // chance.
    return targets.empty() ? NearestTargets(Backdrop, accepts) : targets;
}

Hit HitTest::At(Vector2 pixel) const {
    if (!IsOnScreen(pixel)) return {};
    Hit backdrop;
    for (const Layer& layer : _layers) {
        const PointerRay ray = layer.View.RayThrough(pixel);
        // The widgets are walked from the back of the list, as later ones lie in front.
        for (auto shown = layer.Widgets.rbegin(); shown != layer.Widgets.rend(); ++shown) {
            if (!shown->Context.CatchesPointer || !shown->Widget->CatchesPointer() || !Covers(*shown, ray)) continue;
            Hit hit{shown->Widget->Owner(), shown->Context.Interactable};
            if (backdrop.Interactable) hit.Backdrop = backdrop.Object;
            if (IsBackdrop(*shown->Widget)) {
                // A backdrop is remembered and the search goes on behind it. There, only widgets
                // that would answer a press are returned: a plain label is passed over, a button
                // behind it is hit. With no such widget the last backdrop found is the result.
                backdrop = hit;
            } else if (!backdrop.Object || !hit.PressTargets().empty()) {
                return hit;
            }
        }
    }
    return backdrop;
}

std::optional<Vector2> HitTest::FindReachablePoint(const RectTransform& rectangle,
                                                   std::optional<Vector2> movement) const {
    SceneObject& object = rectangle.Owner();
    const auto receiverOf = [&](const Hit& hit) -> const SceneObject* {
        const auto targets = movement ? hit.DragTargets(*movement) : hit.PressTargets();
        return targets.empty() ? nullptr : &targets.front()->Owner();
    };
    // Whoever would get the input if it landed on the object itself; this may be a parent.
    const SceneObject* own = receiverOf({object, true});
    for (const Vector2 pixel : SamplesOf(rectangle, CanvasView::Of(object))) {
        const SceneObject* receiver = receiverOf(At(pixel));
        // A descendant that takes the input also counts, but an unrelated widget lying in front
        // does not.
        if (receiver && (receiver == own || receiver->IsChildOf(object))) return pixel;
    }
    return std::nullopt;
}

bool HitTest::IsShown(const Widget& widget) const {
    for (const Layer& layer : _layers) {
        const auto shown = std::ranges::find(layer.Widgets, &widget, &ShownWidget::Widget);
        if (shown == layer.Widgets.end()) continue;
        // Tests only the screen, the rectangle and its masks; a widget covered by others still
        // counts as shown.
        return std::ranges::any_of(SamplesOf(widget.Rectangle(), layer.View),
                                   [&](Vector2 pixel) { return Covers(*shown, layer.View.RayThrough(pixel)); });
    }
    return false;
}

}  // namespace Engine
