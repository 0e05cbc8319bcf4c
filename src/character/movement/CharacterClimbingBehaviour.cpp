/*
 * Relays climb requests from the current ladder to its own listeners, and plays a climb as three
 * straight moves: a run to the start, the climb, and a run to the end point. Each leg is awaited
 * before the next begins, with the animation flags switched in between. Listeners subscribe to the
 * relay and not to a ladder, so they stay subscribed when the ladder changes.
 */
#include "character/movement/CharacterClimbingBehaviour.h"

#include "character/CharacterAnimationBehaviour.h"
#include "character/CharacterRules.h"
#include "character/movement/CharacterMovementBehaviour.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "framework/audio/IMultiChannelAudioService.h"
#include "framework/utilities/AsyncExtensions.h"
#include "model/user/DevelopSettings.h"
#include "presentation/audio/InGameAudioConfig.h"

namespace Borea {
namespace {

constexpr float RotateDuration = 0.1f;
constexpr float ClimbSpeed = 1;

}  // namespace

void CharacterClimbingBehaviour::Describe(Fields& field) {
    field("animation", _animationBehaviour);
    field("movement", _movementBehaviour);
    field.Inject("_audioService", _audioService);
}

void CharacterClimbingBehaviour::OnInjectComplete() {
    _animationBehaviour->StepLadderListener().Subscribe(this, &CharacterClimbingBehaviour::PlayStepSfx);
}

void CharacterClimbingBehaviour::Initialize(const Ref<LadderBehaviour>& ladder) {
    // Dropped before the check, so that the ladder left behind no longer reaches the listeners
    // even when no other follows.
    _ladderLink.Dispose();
    if (!ladder) return;
    _ladderLink = ladder->ActionListener().Subscribe(
        this, [this](const LadderContext& context) { _onActionSubject.OnNext(context); });
}

Task<> CharacterClimbingBehaviour::RenderAsync(LadderContext context) {
    // Read once, so both running legs keep the same speed even if the settings change during the
    // climb.
    const float runSpeed = CharacterRules::DevelopSettingsOf(*this)->RunSpeed;
    const Vector3 origin = context.Origin->Position();
    _animationBehaviour->SetRunActive(true);
    co_await MoveAsync(origin, runSpeed, Tweens::LookAt(Owner(), origin, RotateDuration));

    _animationBehaviour->SetClimbing(true);
    co_await MoveAsync(context.Target->Position(), ClimbSpeed,
                       Tweens::Rotate(Owner(), context.Root->Rotation(), RotateDuration));

    _animationBehaviour->SetClimbing(false);
    co_await MoveAsync(context.EndPoint->Position(), runSpeed,
                       Tweens::Rotate(Owner(), context.EndPoint->Rotation(), RotateDuration));
    // Running was forced on for the legs, so the flag goes back to what the movement last
    // recorded.
    _animationBehaviour->SetRunActive(_movementBehaviour->Walking());
}

Task<> CharacterClimbingBehaviour::MoveAsync(Vector3 end, float speed, const Tween& turn) {
    // At 1 metre a second a climb of 3 metres lasts 3 seconds. A speed of zero or less gives a
    // duration of 0 instead of a division by zero.
    const float duration = speed > 0 ? Distance(Owner().Position(), end) / speed : 0;
    // Join starts the turn together with the move, and the linear ease keeps the pace even along
    // the leg.
    return AsTask(
        Tweens::NewSequence(this).Append(Tweens::Move(Owner(), end, duration).SetEase(Ease::Linear)).Join(turn));
}

void CharacterClimbingBehaviour::PlayStepSfx() {
    _audioService->PlayTrack(
        _audioService->InGameAudioConfig().World().GetRandomTrack(PlayedByCode<InGameAudioType::LadderStep>), Owner());
}

}  // namespace Borea
