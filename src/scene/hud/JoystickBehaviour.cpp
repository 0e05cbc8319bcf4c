/*
 * Releases the joystick when something takes over the screen, and disables it while a lock lasts.
 * Render locks and cutscenes both end in OnLockChanged, which does both. Overlays and full-screen
 * adverts only release it and leave it enabled or disabled as it was.
 */
#include "scene/hud/JoystickBehaviour.h"

#include "engine/scene/Fields.h"
#include "engine/ui/widgets/Joystick.h"
#include "framework/overlays/IUiService.h"
#include "framework/velora/IVeloraService.h"
#include "presentation/cutscenes/ICutscenesService.h"
#include "presentation/render/IRenderService.h"

namespace Borea {

void JoystickBehaviour::Describe(Fields& field) {
    field("joystick", _joystick);
    field.Inject("_renderService", _renderService);
    field.Inject("_cutscenesService", _cutscenesService);
    field.Inject("_veloraService", _veloraService);
}

void JoystickBehaviour::OnInjectComplete() {
    _renderService->LockListener().Subscribe(this, &JoystickBehaviour::OnLockChanged);
    _cutscenesService->PlayingProperty().Subscribe(this, &JoystickBehaviour::OnLockChanged);
    _veloraService->AdDisplayedListener().Subscribe(this, &JoystickBehaviour::OnAdDisplayed);
    Ui().OpenListener().Subscribe(this, [this] { _joystick->Release(); });
}

void JoystickBehaviour::OnLockChanged(bool locked) {
    if (locked) _joystick->Release();
    _joystick->SetEnabled(!locked);
}

void JoystickBehaviour::OnAdDisplayed(const std::string& type) {
    // Of the kinds that the SDK names, "Banner" falls through, so a banner does not interrupt a
    // held stick.
    if (type == "Interstitial" || type == "Rewarded") _joystick->Release();
}

}  // namespace Borea
