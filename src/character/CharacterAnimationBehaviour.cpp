/*
 * Drives the character's animator and turns the named events of its clips into streams, footstep
 * effects and sounds. Setters write animator flags directly, while digging, climbing and drinking
 * go through Fire as one-off triggers. The looped shovelling sound depends on two inputs, the
 * shovelling flag and whether the character walks, so a change of either ends in
 * RefreshShovellingSound. A countdown started by SetPicking and run down in Update decides when
 * picking may begin again.
 */
#include "character/CharacterAnimationBehaviour.h"

#include "character/movement/CharacterMovementBehaviour.h"
#include "engine/animation/Animator.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Waits.h"
#include "engine/tween/Tweens.h"
#include "framework/audio/IMultiChannelAudioService.h"
#include "presentation/audio/AudioTrackTypeExtensions.h"

namespace Borea {
namespace {

constexpr float RunBlendDuration = 0.1f;
constexpr double DrinkDuration = 0.9;

}  // namespace

void CharacterAnimationBehaviour::Describe(Fields& field) {
    field("animator", _animator);
    field.Optional("movement", _movementBehaviour);
    field("minPickInterval", _minPickInterval);
    field.Optional("leftStepVfx", _leftStepVfx);
    field.Optional("rightStepVfx", _rightStepVfx);
    field.Inject("_audioService", _audioService);
}

void CharacterAnimationBehaviour::Start() {
    // The movement part is optional: without it nothing is subscribed, and RefreshShovellingSound
    // never starts the loop.
    if (!_movementBehaviour) return;
    _movementBehaviour->WalkingListener().Subscribe(this, &CharacterAnimationBehaviour::RefreshShovellingSound);
}

void CharacterAnimationBehaviour::Update() {
    // The last step may take the timer below zero, which is why availability is tested with <= 0.
    if (_pickExpiryTimer > 0) _pickExpiryTimer -= GameTime().Delta;
}

void CharacterAnimationBehaviour::OnDisable() {
    _audioService->StopTrack(AudioTrackType::Shovelling);
    _runTween.Kill();
}

void CharacterAnimationBehaviour::SetShovelling(bool active) {
    _animator->SetBool("Shovelling", active);
    _isShovelling = active;
    RefreshShovellingSound();
}

void CharacterAnimationBehaviour::SetPicking(bool active) {
    // Switching picking off leaves the timer running, so stopping and starting again within the
    // interval is still held back.
    if (active) _pickExpiryTimer = _minPickInterval;
    _animator->SetBool("Picking", active);
}

void CharacterAnimationBehaviour::SetPickingStop(bool active) {
    _animator->SetBool("PickingStop", active);
}

void CharacterAnimationBehaviour::SetShooting(bool active) {
    _animator->SetBool("Shooting", active);
}

void CharacterAnimationBehaviour::SetFreeze(bool active) {
    // The lamp flag is read back from the animator, so a freeze request made while the lamp is
    // held writes false.
    _animator->SetBool("Freeze", active && !_animator->GetBool("Lamp"));
}

void CharacterAnimationBehaviour::SetLamp(bool active) {
    // Freeze is cleared for both values; after the lamp is put away it stays off until the next
    // SetFreeze(true).
    _animator->SetBool("Freeze", false);
    _animator->SetBool("Lamp", active);
}

void CharacterAnimationBehaviour::SetRunActive(bool active) {
    const float end = active ? 1 : 0;
    const auto setRun = [this](float value) { _animator->SetFloat("Run", value); };
    // Jumps to the opposite end before blending: switching on sets 0 and climbs to 1 in 0.1 s.
    // Repeating a call with the same value therefore replays the blend.
    setRun(1 - end);
    _runTween.Kill();
    _runTween = Tweens::Value(this, 1 - end, end, RunBlendDuration, setRun);
}

void CharacterAnimationBehaviour::SetDigging(bool active) {
    Fire(active ? "Dig" : "DigEnd");
}

void CharacterAnimationBehaviour::SetClimbing(bool active) {
    Fire(active ? "Climb" : "ClimbEnd");
}

Task<> CharacterAnimationBehaviour::PlayDrinkAsync() {
    Fire("Drink");
    // The task ends after a fixed 0.9 s and does not follow the clip, so a longer or shorter clip
    // needs the constant changed with it.
    return Delay(DrinkDuration);
}

void CharacterAnimationBehaviour::OnAnimationEvent(std::string_view name) {
    // Names must match the clip events exactly; one that matches none of these is ignored.
    if (name == "OnHitHandler") return _picking.OnNext();
    if (name == "OnHitBlockedHandler") return _pickingBlocked.OnNext();
    if (name == "OnStartShootHandler") return _startShoot.OnNext();
    if (name == "OnShootHandler") return _shoot.OnNext();
    if (name == "OnDigHandler") return _dig.OnNext();
    if (name == "OnStepLadder") return _stepLadder.OnNext();
    if (name == "OnStepLeftHandler") return RenderStep(_leftStepVfx);
    if (name == "OnStepRightHandler") return RenderStep(_rightStepVfx);
}

void CharacterAnimationBehaviour::Fire(std::string_view trigger) {
    // Without this a trigger not yet consumed, say Dig just before DigEnd, could still fire later
    // and bring back a pose that was already left.
    _animator->ResetAllAnimatorTriggers();
    _animator->SetTrigger(trigger);
}

void CharacterAnimationBehaviour::RenderStep(const Ref<ParticleSystem>& effect) {
    if (effect) effect->Play();
    _audioService->PlayTrack(GetRandomWalkingSound(), Owner());
    _audioService->PlayTrack(GetRandomClothSound(), Owner());
}

void CharacterAnimationBehaviour::RefreshShovellingSound() {
    constexpr auto track = AudioTrackType::Shovelling;
    if (_isShovelling && _movementBehaviour && _movementBehaviour->Walking()) {
        // A track that is fading out is stopped first, so that the Active test below sees the
        // state after that stop and can start the loop anew.
        if (_audioService->Fading(track)) _audioService->StopTrack(track, true);
        if (!_audioService->Active(track)) _audioService->PlayTrackLooped(track, Owner());
    } else if (_audioService->Active(track)) {
        _audioService->StopTrack(track);
    }
}

}  // namespace Borea
