/*
 * Places a canvas by whether it is the outermost one and by its space. TakePlace runs on enabling,
 * on a change of parent and on a new match; for a root on the screen it calls FitScreen, which
 * derives scale and size from the column. Roots join CanvasSystem, which fits them again when the
 * screen changes.
 */
#include "engine/ui/Canvas.h"

#include "engine/platform/Screen.h"
#include "engine/scene/Application.h"
#include "engine/scene/Fields.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/WidgetContext.h"
#include "engine/ui/layout/ScreenArea.h"

namespace Engine {
namespace {

constexpr float WidestAspect = 3.f / 4;

}  // namespace

Rect Canvas::Column() {
    const Vector2 screen = App().Instance<Screen>().Size();
    const float height = std::max(screen.Y, 1.f);
    // A window of 1920 by 1080 gives a column 810 wide that starts at 555. Both sides are at least
    // 1, so the scale that FitScreen divides by is not 0.
    const float width = Clamp(screen.X, 1, std::max(height * WidestAspect, 1.f));
    return {(screen.X - width) / 2, 0, width, height};
}

Ref<Canvas> Canvas::RootOf(const SceneObject& object) {
    Ref<Canvas> root;
    for (const SceneObject* above = &object; above; above = above->Parent().Get()) {
        if (const auto canvas = above->GetComponent<Canvas>()) root = canvas;
    }
    return root;
}

void Canvas::Describe(Fields& field) {
    field("space", _space);
    field("order", _order);
    field("match", _match);
    field("faceCamera", _facesCamera);
    if (field.IsReading()) Rectangle();
}

void Canvas::SetMatch(float match) {
    _match = match;
    if (IsActiveAndEnabled()) TakePlace();
}

void Canvas::Influence(WidgetContext& context) const {
    if (!_order) return;
    context.SortingOrder = *_order;
    context.Masks = nullptr;
}

void Canvas::OnDisable() {
    CanvasSystem::Current().Remove(*this);
}

void Canvas::TakePlace() {
    const bool root = IsRoot();
    const bool onScreen = root && _space == CanvasSpace::Screen;
    // Must be read before the next line changes it. It tells a canvas that leaves the screen,
    // whose fitted pose has to be undone, from one whose pose is its own.
    const bool wasOnScreen = !Owner().InheritsPose();
    Owner().SetInheritsPose(!onScreen);
    if (onScreen) {
        FitScreen();
    } else if (wasOnScreen) {
        Owner().SetLocalScale(Vector3::One);
        Rectangle().SetAnchors(Vector2::Zero, Vector2::One);
        Rectangle().SetSizeDelta({});
        Rectangle().SetAnchoredPosition({});
    }
    root ? CanvasSystem::Current().Add(*this) : CanvasSystem::Current().Remove(*this);
}

void Canvas::FitScreen() {
    const Rect column = Column();
    const float byWidth = column.Width / ReferenceSize.X;
    const float byHeight = column.Height / ReferenceSize.Y;
    // A column of 810 by 1080 gives 0.75 and 0.5625. Without a match the smaller wins, and the
    // canvas measures 1440 by 1920 units, no less than the reference either way.
    _scaleFactor = _match ? std::pow(byWidth, 1 - *_match) * std::pow(byHeight, *_match) : std::min(byWidth, byHeight);

    Rectangle().SetSizeDelta(column.Size() / _scaleFactor);
    Owner().SetLocalPose(AtDepth(PointIn(column, Rectangle().Pivot())), {}, Vector3::One * _scaleFactor);
    for (const Ref<ScreenArea>& area : Owner().GetComponentsInChildren<ScreenArea>()) area->Refresh();
}

}  // namespace Engine
