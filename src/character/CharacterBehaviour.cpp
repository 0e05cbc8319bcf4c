#include "character/CharacterBehaviour.h"

#include "character/CharacterAnimationBehaviour.h"
#include "character/movement/CharacterMovementBehaviour.h"
#include "character/movement/CharacterNavigationBehaviour.h"
#include "commerce/analytics/ITutorialService.h"
#include "engine/ui/widgets/Joystick.h"
#include "presentation/audio/IMultiChannelAudioService.h"

namespace Borea {

void CharacterBehaviour::Describe(Fields& field) {
    field.Optional("joystick", _joystick);
    field("animation", _animation);
    field("movement", _movement);
    field("navigation", _navigation);
    field.Inject("_audioService", _audioService);
    field.Inject("_tutorialService", _tutorialService);
}

void CharacterBehaviour::OnInjectComplete() {
    _audioService->SetAudioListenerFollowTarget(Owner());
    _movement->WalkingListener().Subscribe(this, &CharacterBehaviour::OnWalkingChanged);
}

void CharacterBehaviour::OnInitialized() {
    _navigation->Initialize(AsStore());
    Owner().SetPosition(AsVector3(State()->Character->Position));
    Owner().SetRotation(AsQuaternion(State()->Character->Rotation));
    Dispatch(CharacterTransportUpdated{TransportType::None});
    Dispatch(CharacterCameraUpdated{CharacterCameraType::Base});
}

void CharacterBehaviour::FixedUpdate() {
    if (Initialized()) _movement->SetValues(_joystick->Direction(), MovementType::Run, {});
}

void CharacterBehaviour::OnWalkingChanged(bool walking) {
    _animation->SetRunActive(walking);
    if (walking) return _tutorialService->EventAsync(TutorialStepType::FirstMove).Forget();
    Dispatch(PositionUpdated{AsPoint3(Owner().Position()), AsQuat(Owner().Rotation())});
}

}  // namespace Borea
