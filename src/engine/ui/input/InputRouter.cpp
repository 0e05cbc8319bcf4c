/*
 * Turns raw input events into calls on pointer targets and on the selected control. One press at a
 * time lives in `_press`: `Begin` fills it, `Move` may make it a drag, and `End` empties it.
 * Handlers run in the middle of these steps and may call back into the router, so state is changed
 * before targets are told and checked again afterwards.
 */
#include "engine/ui/input/InputRouter.h"

#include "engine/platform/Input.h"
#include "engine/scene/Application.h"
#include "engine/ui/widgets/Control.h"

namespace Engine {
namespace {

/// A press becomes a drag after this part of the screen's height.
constexpr float DragThreshold = 0.01f;

/// Takes a copy, as a handler may end the press. One may also destroy or disable the next target.
void Tell(std::vector<Ref<PointerTarget>> targets, auto handler, auto argument) {
    for (const Ref<PointerTarget>& target : targets) {
        if (target && target->IsActiveAndEnabled()) Guarded([&] { std::invoke(handler, *target, argument); });
    }
}

Ref<Control> ControlOn(const Ref<SceneObject>& object) {
    const Ref<Control> control = object ? object->GetComponent<Control>() : nullptr;
    // Inactive controls count as none, so they get neither keys nor word of being selected or
    // deselected.
    return control && control->IsActiveAndEnabled() ? control : nullptr;
}

bool ShareObject(const std::vector<Ref<PointerTarget>>& a, const std::vector<Ref<PointerTarget>>& b) {
    // Two empty lists do not match, so pressing and releasing over nothing is no click. The
    // references are tested because a target may have been destroyed since the press.
    return !a.empty() && !b.empty() && a.front() && b.front() && &a.front()->Owner() == &b.front()->Owner();
}

}  // namespace

InputRouter::InputRouter() {
    // What happened before there was an interface was not aimed at it.
    App().Instance<Input>().TakeEvents();
    App().Add(Phase::Input, [this] { Run(); });
}

InputRouter& InputRouter::Current() {
    return App().Instance<InputRouter>();
}

void InputRouter::SetEnabled(bool enabled) {
    _enabled = enabled;
    if (enabled) return;
    // Closes an open press without a click and then clears the hover, so no target is left waiting
    // for its release. The selection stays.
    End(App().Instance<Input>().PointerPosition(), false);
    Hover({});
}

void InputRouter::Select(const Ref<SceneObject>& object) {
    if (object == _selected) return;
    // `_selected` is replaced before either control is told, so a handler that asks already sees
    // the new selection.
    if (const auto previous = ControlOn(std::exchange(_selected, object))) previous->SetSelected(false);
    if (const auto next = ControlOn(_selected)) next->SetSelected(true);
}

bool InputRouter::IsTyping() const {
    const Ref<Control> control = ControlOn(_selected);
    return control && control->TakesTyping();
}

void InputRouter::Run() {
    Input& input = App().Instance<Input>();
    // Events are taken even while input is off, so they do not pile up and arrive later.
    // `_enabled` is tested for each one, as a handler may switch input off halfway through the
    // batch.
    const std::vector<InputEvent> events = input.TakeEvents();
    for (const InputEvent& event : events) {
        if (_enabled) Handle(event);
    }
    // Hover is worked out once per batch, from the final pointer position, and stays as it was
    // during a press.
    if (_enabled && !_press && !events.empty()) Hover(HitTest().At(input.PointerPosition()).PressTargets());
}

void InputRouter::Handle(const InputEvent& event) {
    switch (event.Type) {
        case InputEvent::Kind::PointerPressed: return Begin(event.Position);
        case InputEvent::Kind::PointerMoved: return Move(event.Position);
        case InputEvent::Kind::PointerReleased: return End(event.Position, true);
        case InputEvent::Kind::Scrolled:
            // The wheel goes to whatever would take a vertical drag at that spot.
            return Tell(HitTest().At(event.Position).DragTargets({0, 1}), &PointerTarget::OnWheel, event.Wheel);
        case InputEvent::Kind::KeyPressed:
            // While a control takes typing, Escape falls through to it like any other key.
            if (event.Key == Key::Escape && !IsTyping()) return _back.OnNext();
            [[fallthrough]];
        case InputEvent::Kind::TextTyped:
            if (const auto control = ControlOn(_selected)) control->OnKeyboard(event);
    }
}

void InputRouter::HoldControls() {
    // A later call can lengthen the hold but never shorten it.
    _heldUntil = std::max(_heldUntil, GameTime().UnscaledNow + HoldSeconds);
}

bool InputRouter::HoldsControls() const {
    return GameTime().UnscaledNow < _heldUntil;
}

void InputRouter::Begin(Vector2 pixel) {
    // A press that is still open is closed without a click, so its targets get their release
    // before new ones are pressed.
    End(pixel, false);
    const Hit hit = HitTest().At(pixel);
    Targets pressed = hit.PressTargets();
    if (HoldsControls()) {
        // During a hold only controls are left out; other targets on the object are still pressed.
        // If none remain, the selection is cleared below.
        std::erase_if(pressed, [](const Ref<PointerTarget>& target) { return target.As<Control>().IsSet(); });
    }
    _press = Press{pixel, hit, pressed};
    Select(pressed.empty() ? Ref<SceneObject>() : pressed.front()->Owner());
    Tell(pressed, &PointerTarget::OnPointerDown, PointerEvent{pixel, pixel});
}

void InputRouter::Move(Vector2 pixel) {
    if (!_press) return;
    const PointerEvent event{pixel, _press->Position};
    // With a `Height` of 1920 the pointer must get 19.2 away from where it was pressed. `Dragged`
    // is set even when nothing takes the drag, so the search is made once per press and the first
    // direction decides.
    if (!_press->Dragged && Distance(pixel, _press->Position) >= Canvas::Column().Height * DragThreshold)
        BeginDrag(event);
    // `_press` is tested again because a handler called by `BeginDrag` may have ended it.
    if (_press && _press->Dragged) Tell(*_press->Dragged, &PointerTarget::OnDrag, event);
}

void InputRouter::BeginDrag(const PointerEvent& event) {
    const Targets dragged = _press->Spot.DragTargets(event.Position - event.PressPosition);
    _press->Dragged = dragged;
    if (dragged.empty()) return;
    // When another object takes the drag, as a list does around a button, the pressed one is
    // released now and can no longer click. With the same object it stays pressed until `End`.
    if (!ShareObject(dragged, _press->Pressed))
        Tell(std::exchange(_press->Pressed, {}), &PointerTarget::OnPointerUp, event);
    Tell(dragged, &PointerTarget::OnBeginDrag, event);
}

void InputRouter::End(Vector2 pixel, bool mayClick) {
    if (!_press) return;
    // Emptied first, so a handler that ends the press again finds nothing to do.
    const Press press = *std::exchange(_press, std::nullopt);
    const PointerEvent event{pixel, press.Position};
    const Targets dragged = press.Dragged.value_or(Targets{});
    // Decided before any target is told, since handlers may change the hierarchy. A click needs a
    // release over the pressed object and no drag taken.
    const bool clicked = mayClick && dragged.empty() && ShareObject(press.Pressed, HitTest().At(pixel).PressTargets());
    Tell(press.Pressed, &PointerTarget::OnPointerUp, event);
    if (clicked) Tell(press.Pressed, &PointerTarget::OnClick, event);
    Tell(dragged, &PointerTarget::OnEndDrag, event);
}

void InputRouter::Hover(Targets targets) {
    if (targets == _hovered) return;
    // The old targets hear that the pointer left before the new ones hear that it came.
    Tell(std::exchange(_hovered, targets), &PointerTarget::OnHover, false);
    Tell(targets, &PointerTarget::OnHover, true);
}

}  // namespace Engine
