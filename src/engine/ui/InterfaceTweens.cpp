/*
 * Builds tweens for the properties of widgets. Each function names a getter, a setter and an end
 * value, and Property wraps them in a tween that goes through the widget's own setters, so their
 * side effects and limits hold at every step.
 */
#include "engine/ui/InterfaceTweens.h"

namespace Engine::Tweens {
namespace {

// The target must exist when this is called, as its owner is looked up at once. std::invoke lets
// callers pass member functions and lambdas alike.
template <class Target, class Value>
Tween Property(const Ref<Target>& target, auto get, auto set, Value end, float duration) {
    const auto read = [=] { return std::invoke(get, *target); };
    const auto write = [=](Value value) { std::invoke(set, *target, value); };
    // The object is the tween's target, while the link ties it to the component that both lambdas
    // dereference.
    return To(Ref(&target->Owner()), read, write, end, duration).SetLink(target);
}

}  // namespace

Tween AnchoredMove(const Ref<RectTransform>& rectangle, Vector2 end, float duration) {
    return Property(rectangle, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, end, duration);
}

Tween AnchoredMove(const Ref<RectTransform>& rectangle, Axis axis, float end, float duration) {
    const LayoutAxis along = axis == Axis::X ? LayoutAxis::Horizontal : LayoutAxis::Vertical;
    const auto get = [along](const RectTransform& moved) { return Along(moved.AnchoredPosition(), along); };
    const auto set = [along](RectTransform& moved, float coordinate) {
        // Reads the position afresh at each step and replaces one coordinate, so tweens of x and y
        // can run side by side.
        Vector2 position = moved.AnchoredPosition();
        Along(position, along) = coordinate;
        moved.SetAnchoredPosition(position);
    };
    return Property(rectangle, get, set, end, duration);
}

Tween SizeDelta(const Ref<RectTransform>& rectangle, Vector2 end, float duration) {
    return Property(rectangle, &RectTransform::SizeDelta, &RectTransform::SetSizeDelta, end, duration);
}

Tween Tint(const Ref<Graphic>& graphic, Color end, float duration) {
    return Property(graphic, &Graphic::Color, &Graphic::SetColor, end, duration);
}

Tween Fade(const Ref<Graphic>& graphic, float end, float duration) {
    return Property(graphic, &Graphic::Alpha, &Graphic::SetAlpha, end, duration);
}

Tween Fade(const Ref<CanvasGroup>& group, float end, float duration) {
    return Property(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, end, duration);
}

Tween Fill(const Ref<Image>& image, float end, float duration) {
    // SetFill clamps, so values that overshoot 1 are held at 1.
    return Property(image, &Image::Fill, &Image::SetFill, end, duration);
}

}  // namespace Engine::Tweens
