/*
 * Looks at the interface through hit tests and acts on it through raw pointer and key input. A
 * path is first resolved to objects, then to a pixel that can be reached, and the press at that
 * pixel takes effect as `Step` lets frames pass. The joystick stays pressed between calls, with
 * `_stickOrigin` set for as long as the driver holds it, so taps and drags let go of it before
 * they use the pointer. An action that finds no usable pixel throws through `Refuse`.
 */
#include "support/InterfaceDriver.h"

#include <fmt/format.h>

#include "base/Text.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "engine/ui/input/InputRouter.h"
#include "engine/ui/widgets/Joystick.h"
#include "engine/ui/widgets/ScrollView.h"
#include "inspection/ContrastFaults.h"
#include "inspection/LayoutFaults.h"
#include "inspection/TextFaults.h"

namespace Borea {

using namespace Engine;

namespace {

Input& RawInput() {
    return App().Instance<Input>();
}

HitTest LookAtScreen() {
    // The canvases are refreshed first, so that the hit test sees changes made since the last
    // frame.
    CanvasSystem::Current().Refresh();
    return {};
}

/// An open overlay goes by its class name, without the number that its manager adds.
bool IsNamed(const SceneObject& object, const std::string& name) {
    // "ShopOverlay" matches "ShopOverlay" and "ShopOverlay.Instance.3", but not "ShopOverlayItem".
    constexpr std::string_view Instance = ".Instance.";
    const std::string_view whole = object.Name();
    return whole.starts_with(name) && (whole.size() == name.size() || whole.substr(name.size()).starts_with(Instance));
}

bool Matches(const SceneObject& object, const std::vector<std::string>& names) {
    // Compares from the last name upwards: the object itself must have the last name, and the
    // others must turn up in order among its ancestors, with any number of objects between them.
    // So "A/C" matches C in A/B/C. `names` must not be empty, since its last entry is read
    // unchecked.
    auto name = names.rbegin();
    if (!IsNamed(object, *name++)) return false;
    for (auto above = object.Parent(); above && name != names.rend(); above = above->Parent()) {
        if (IsNamed(*above, *name)) ++name;
    }
    return name == names.rend();
}

template <class T>
std::vector<Ref<T>> ComponentsAt(std::string_view path) {
    // An empty path stands for the whole scene. With a path, a component can be listed twice if
    // one matching object lies inside another.
    if (path.empty()) return Scenes::FindComponents<T>();
    std::vector<Ref<T>> found;
    for (const Ref<SceneObject>& object : InterfaceDriver::FindAll(path)) {
        std::ranges::copy(object->GetComponentsInChildren<T>(), std::back_inserter(found));
    }
    return found;
}

std::optional<Vector2> FindPoint(std::string_view path, std::optional<Vector2> movement = {}) {
    const HitTest screen = LookAtScreen();
    // While the input router is off nothing can be reached, so `CanTap` is false and taps and
    // drags are refused.
    if (!InputRouter::Current().Enabled()) return std::nullopt;
    for (const Ref<Widget>& widget : ComponentsAt<Widget>(path)) {
        if (const auto pixel = screen.FindReachablePoint(widget->Rectangle(), movement)) return pixel;
    }
    return std::nullopt;
}

/// Low on the screen if it can be, where the stick does not hide the character from a screenshot.
std::optional<Vector2> FindThumbRest(const Joystick& joystick) {
    const HitTest screen = LookAtScreen();
    const Vector2 low = App().Instance<Screen>().Size() * Vector2{0.5f, 0.22f};
    // The low point is used only if the joystick itself is what a press there would hit. On a
    // screen of 1000 by 2000 it is at 500, 440.
    if (screen.At(low).Object == Ref<SceneObject>(joystick.Owner())) return low;
    return screen.FindReachablePoint(joystick.Rectangle());
}

[[noreturn]] void Refuse(std::string_view action, std::string_view path) {
    // Searches once more only to choose the message. `FindAll` skips inactive objects, so an
    // inactive one is reported as not matching.
    const bool exists = !InterfaceDriver::FindAll(path).empty();
    throw Error(
        fmt::format("cannot {} \"{}\": {}", action, path,
                    exists ? "it is hidden, covered, off the screen or does not answer" : "no active object matches"));
}

}  // namespace

std::vector<Ref<SceneObject>> InterfaceDriver::FindAll(std::string_view path) {
    const std::vector<std::string> names = Split(path, '/');
    std::vector<Ref<SceneObject>> found;
    Scenes::Search(Inactive::Skip, [&](SceneObject& object) {
        if (Matches(object, names)) found.emplace_back(object);
        return false;
    });
    return found;
}

Ref<SceneObject> InterfaceDriver::FindFirst(std::string_view path) {
    const std::vector<Ref<SceneObject>> found = FindAll(path);
    if (found.empty()) throw Error(fmt::format("no active object matches \"{}\"", path));
    return found.front();
}

bool InterfaceDriver::IsVisible(std::string_view path) const {
    const HitTest screen = LookAtScreen();
    // A graphic must be both shown on the screen and not fully transparent; one such graphic at or
    // below the path is enough.
    return std::ranges::any_of(ComponentsAt<Graphic>(path), [&](const Ref<Graphic>& graphic) {
        return graphic->Alpha() > 0 && screen.IsShown(*graphic);
    });
}

bool InterfaceDriver::CanTap(std::string_view path) const {
    return FindPoint(path).has_value();
}

std::string InterfaceDriver::TextOf(std::string_view path) const {
    const std::vector<std::string> texts = Texts(path);
    if (texts.empty()) Refuse("read", path);
    return texts.front();
}

std::vector<std::string> InterfaceDriver::Texts(std::string_view path) const {
    const HitTest screen = LookAtScreen();
    std::vector<std::string> texts;
    for (const Ref<Text>& text : ComponentsAt<Text>(path)) {
        if (!text->Value().empty() && text->Alpha() > 0 && screen.IsShown(*text)) texts.push_back(text->Shown());
    }
    return texts;
}

std::vector<std::string> InterfaceDriver::TextFaults() const {
    return FindTextFaults();
}

namespace {

/// Each open overlay is a screen of its own; what lies at or below the path is looked at.
LayoutScope ScopeOf(std::string_view path) {
    // The group is the nearest overlay at or above the object. Objects outside every overlay get
    // null.
    LayoutScope scope{.GroupOf = [](const SceneObject& object) -> const SceneObject* {
        for (const SceneObject* above = &object; above; above = above->Parent().Get()) {
            if (above->Name().find(".Instance.") != std::string::npos) return above;
        }
        return nullptr;
    }};
    if (!path.empty()) {
        // The roots are looked up once, when the scope is made. Each is tested before use because
        // it may be gone by the time the scope is asked.
        scope.Includes = [roots = InterfaceDriver::FindAll(path)](const SceneObject& object) {
            return std::ranges::any_of(roots,
                                       [&](const Ref<SceneObject>& root) { return root && object.IsChildOf(*root); });
        };
    }
    return scope;
}

}  // namespace

std::vector<std::string> InterfaceDriver::LayoutFaults(std::string_view path) const {
    return FindLayoutFaults(ScopeOf(path));
}

std::vector<std::string> InterfaceDriver::ContrastFaults(const std::function<Bitmap()>& draw,
                                                         std::string_view path) const {
    return FindContrastFaults(draw, ScopeOf(path));
}

// Waits at most `HoldFrames` frames. If the controls are still held then, `FindPoint` decides
// whether the tap is made or refused.
void InterfaceDriver::Tap(std::string_view path) {
    // What has just come up under the hands is tapped once it takes taps, as a person would.
    for (int frame = 0; frame < HoldFrames && InputRouter::Current().HoldsControls(); ++frame) Step();
    const auto pixel = FindPoint(path);
    if (!pixel) Refuse("tap", path);
    TapAt(*pixel);
}

void InterfaceDriver::TapAt(Vector2 pixel) {
    // The stick and the tap share one pointer, so the stick has to be let go before the new press.
    ReleaseJoystick();
    RawInput().PressPointer(pixel);
    RawInput().ReleasePointer();
    Step();
}

void InterfaceDriver::Drag(std::string_view path, Vector2 pixels, int frames) {
    // The movement is part of the search, so the start must be a point from which this drag can be
    // made.
    const auto start = FindPoint(path, pixels);
    if (!start) Refuse("drag", path);
    DragFrom(*start, pixels, frames, 0);
}

void InterfaceDriver::ScrollTo(std::string_view path) {
    constexpr int MostStrokes = 100, StrokeFrames = 20, RestingFrames = 30;
    const auto matches = FindAll(path);
    // Only the first match counts, and an object outside a scroll view is refused just like a path
    // without matches.
    const Ref<ScrollView> list = matches.empty() ? nullptr : matches.front()->GetComponentInParent<ScrollView>();
    if (!list) Refuse("scroll to", path);

    for (int stroke = 0; stroke < MostStrokes; ++stroke) {
        const HitTest screen = LookAtScreen();
        const Rect window = list->Viewport().WorldRect();
        const Vector2 away = window.Center() - RectTransform::Of(*matches.front()).WorldRect().Center();
        const Vector2 reach = window.Size() / 2;
        // One stroke covers at most half the window. If the object is 800 below the middle of a
        // window 1000 high, the first stroke is 500 and the next covers the remaining 300.
        const Vector2 pixels{Clamp(away.X, -reach.X, reach.X), Clamp(away.Y, -reach.Y, reach.Y)};
        // Only the axis that the list scrolls along is kept, so an offset across it does not keep
        // the loop going.
        const Vector2 along = list->TakesDrag({0, 1}) ? Vector2{0, pixels.Y} : Vector2{pixels.X, 0};
        const auto start = screen.FindReachablePoint(list->Viewport(), along);
        // Near enough is a 25th of the column's height, such as 40 of 1000. This is tested before
        // `start`, because an object already in place needs no point to drag from.
        if (along.Magnitude() < Canvas::Column().Height / 25) return;
        if (!start) Refuse("scroll to", path);

        const Vector2 before = list->NormalizedPosition();
        // The pointer rests before it lets go, and more frames pass afterwards, so that the list
        // has settled before its position is compared.
        DragFrom(*start, along, StrokeFrames, RestingFrames);
        Step(RestingFrames);
        // A stroke that moved nothing means that the list is at its end, which is not an error
        // even if the object is off the middle.
        if (list->NormalizedPosition() == before) return;
    }
}

void InterfaceDriver::Type(std::string text) {
    RawInput().Type(std::move(text));
    Step();
}

void InterfaceDriver::PressKey(Key key) {
    RawInput().PressKey(key);
    RawInput().ReleaseKey(key);
    Step();
}

bool InterfaceDriver::Steer(Vector2 direction) {
    const auto steer = [&](const Ref<Joystick>& joystick) {
        if (!joystick->IsActiveAndEnabled() || !InputRouter::Current().Enabled()) return false;
        // Presses anew also when the joystick has lost its hold although the driver still has an
        // origin; the old press is released first.
        if (!_stickOrigin || !joystick->IsHeld()) {
            ReleaseJoystick();
            _stickOrigin = FindThumbRest(*joystick);
            if (!_stickOrigin) return false;
            RawInput().PressPointer(*_stickOrigin);
        }
        // The tilt is measured from where the press began, so a direction of length 1 moves the
        // pointer by the full `Reach`. The caller must step for it to take effect.
        RawInput().MovePointer(*_stickOrigin + direction * joystick->Reach());
        return true;
    };
    // One joystick is on the screen at a time: while it is covered or the input is off, there is no other to find.
    // It is off while the camera shows something or a cutscene plays; the scene is searched again only now and then,
    // in case a new one took its place.
    if (_stick && _stick->IsActiveAndEnabled()) return steer(_stick);
    // With a known stick that is off, 29 calls in 30 return here without a search. Until a stick
    // has been steered once, each call searches.
    if (_stick && ++_framesWithoutStick % StickSearchFrames != 0) return false;
    for (const Ref<Joystick>& joystick : Scenes::FindComponents<Joystick>()) {
        if (steer(joystick)) {
            // Remembered only after it could be steered, so a joystick that is off or covered does
            // not take the place of the last one.
            _stick = joystick;
            return true;
        }
    }
    return false;
}

void InterfaceDriver::ReleaseJoystick() {
    // The origin is cleared in the same step, so releasing twice sends only one release, and
    // releasing without a press sends none.
    if (std::exchange(_stickOrigin, std::nullopt)) RawInput().ReleasePointer();
}

void InterfaceDriver::DragFrom(Vector2 start, Vector2 pixels, int frames, int restingFrames) {
    ReleaseJoystick();
    RawInput().PressPointer(start);
    for (int frame = 1; frame <= frames; ++frame) {
        // The way is split evenly: 100 pixels in 10 frames move the pointer by 10 each time. The
        // cast keeps the fraction from being cut to 0 by integer division.
        RawInput().MovePointer(start + pixels * (static_cast<float>(frame) / frames));
        Step();
    }
    Step(restingFrames);
    RawInput().ReleasePointer();
    // The release needs a frame of its own before the interface can answer it.
    Step();
}

}  // namespace Borea
