/*
 * Steers the virtual camera by presets. On start it jumps to the character, then listens to the
 * character's camera type and to user updates, and both lead to the same method, which picks the
 * preset and glides to its offset. Separately, the rendering camera is switched off while a
 * cutscene plays.
 */
#include "character/CameraBehaviour.h"

#include "base/Sequences.h"
#include "character/CharacterRules.h"
#include "engine/animation/cameras/VirtualCamera.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Waits.h"
#include "engine/tween/Tweens.h"
#include "model/user/DevelopSettings.h"
#include "model/user/IUserService.h"
#include "model/world/World.h"
#include "presentation/cutscenes/ICutscenesService.h"

namespace Borea {
namespace {

constexpr float ChangeDuration = 0.5f;

}  // namespace

void CameraValue::Describe(Fields& field) {
    field("type", Type);
    field("damping", Damping);
    field("followOffset", FollowOffset);
    field("transform", Transform);
}

void CameraBehaviour::Describe(Fields& field) {
    field("virtualCamera", _virtualCamera);
    field("values", _values);
    field.Inject("_cutscenesService", _cutscenesService);
}

void CameraBehaviour::OnInjectComplete() {
    _cutscenesService->PlayingProperty().Subscribe(
        this, [camera = Owner().GetComponent<Camera>()](bool playing) { camera->SetEnabled(!playing); });
}

Task<> CameraBehaviour::FollowAsync() {
    // The jump has to finish before the observers start, because it restores the damping it found
    // and would otherwise overwrite that of a preset.
    if (State()->Character) co_await SetupPosition();
    Observe([](const World& world) {
        return world.Character->Camera;
    }).Subscribe(this, &CameraBehaviour::OnCameraChanged);
    User().UpdateListener().Subscribe(this, &CameraBehaviour::OnCameraChanged);
}

Task<> CameraBehaviour::SetupPosition() {
    const Vector3 damping = _virtualCamera->Damping();
    // With no damping the camera reaches the character at once. It needs one frame to do so, hence
    // the wait before the old value returns.
    _virtualCamera->SetDamping(Vector3::Zero);
    _virtualCamera->Owner().SetPosition(AsVector3(State()->Character->Position));
    co_await NextFrame();
    _virtualCamera->SetDamping(damping);
    // The scene may have been built after the cameras' turn in its frame, and then no undamped shot was taken.
    _virtualCamera->InvalidatePreviousState();
}

void CameraBehaviour::OnCameraChanged() {
    CharacterCameraType type = State()->Character->Camera;
    // The setting replaces the base type alone, so a special camera type still wins.
    if (type == CharacterCameraType::Base && CharacterRules::DevelopSettingsOf(*this)->CameraFollowing) {
        type = CharacterCameraType::Follow;
    }
    const auto preset = FindFirst(_values, Where(&CameraValue::Type, type));
    if (!preset) throw ContentError("the camera has no preset for " + NameOf(type));
    // Updates that leave the type unchanged end here and do not restart the glide. The type is
    // recorded only after its preset was found.
    if (std::exchange(_currentType, type) == type) return;

    _virtualCamera->SetFollow(preset->Transform);
    _virtualCamera->SetLookAt(preset->Transform);
    _virtualCamera->SetDamping(Vector3::One * preset->Damping);
    // Two running tweens would both write the offset. The new one starts from the present offset,
    // so a change in mid-glide does not jump.
    _offsetTween.Kill();
    _offsetTween = Tweens::Value(this, _virtualCamera->FollowOffset(), preset->FollowOffset, ChangeDuration,
                                 [this](Vector3 offset) { _virtualCamera->SetFollowOffset(offset); });
}

}  // namespace Borea
