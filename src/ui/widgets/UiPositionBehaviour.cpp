/*
 * Projects a world point onto the screen again and again and moves a piece of interface there.
 * OnEnable starts the following and OnDisable ends it, while the user's HUD flag switches the
 * whole owner object.
 */
#include "ui/widgets/UiPositionBehaviour.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Waits.h"
#include "engine/ui/RectTransform.h"
#include "model/user/IUserService.h"
#include "model/user/Properties.h"

namespace Borea {

void UiPositionBehaviour::Describe(Fields& field) {
    field("uiRoot", _uiRoot);
    field("screenOffset", _screenOffset);
    field.Optional("target", _target);
}

void UiPositionBehaviour::OnInjectComplete() {
    // Hidden until Follow has found a place for it, so it does not flash at its old position.
    _uiRoot->SetActive(false);
    User().UpdateListener().Subscribe(this, [this](const Shared<IReadOnlyUser>& user) {
        Owner().SetActive(user->Properties<Properties>()->HudEnabled);
    });
}

// After the cameras have moved, or it would trail the picture by a frame.
void UiPositionBehaviour::OnEnable() {
    _following = Every(Phase::Effects).Subscribe(this, &UiPositionBehaviour::Follow);
}

void UiPositionBehaviour::Follow() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    const Vector3 point = camera->WorldToScreenPoint((_target ? _target : Owner().Parent())->Position());
    // Half the root's width on each side: a root 100 wide stays shown from x = -50 to 50 past the
    // right edge.
    const Vector2 margin = Vector2::One * RectTransform::Of(*_uiRoot).Width() / 2;
    // A point behind the camera can still project inside the rectangle, so Z is tested too.
    const bool isOnScreen =
        point.Z > 0 && Rect::Between(-margin, App().Instance<Screen>().Size() + margin).Contains(point.XY());

    _uiRoot->SetActive(isOnScreen);
    if (isOnScreen) _uiRoot->SetPosition({point.X - _screenOffset.X, point.Y - _screenOffset.Y, 0});
}

}  // namespace Borea
