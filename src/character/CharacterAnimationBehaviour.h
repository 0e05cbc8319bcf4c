#pragma once

#include "base/Subject.h"
#include "engine/animation/AnimationEvents.h"
#include "engine/tween/Tween.h"
#include "framework/injection/InjectContextBehaviour.h"
#include "model/Model.h"

namespace Engine {
class Animator;
class ParticleSystem;
}  // namespace Engine

namespace Tarnis {
class IMultiChannelAudioService;
}  // namespace Tarnis

namespace Borea {

class CharacterMovementBehaviour;

/// Turns what the character does into animator parameters, and the events of its clips into streams and footsteps.
class CharacterAnimationBehaviour final : public InjectContextBehaviour, public IAnimationEventListener {
public:
    void Describe(Fields& field) override;

    Observable<> PickingListener() const { return _picking; }
    Observable<> PickingBlockedListener() const { return _pickingBlocked; }
    Observable<> StartShootListener() const { return _startShoot; }
    Observable<> ShootListener() const { return _shoot; }
    Observable<> DigListener() const { return _dig; }
    Observable<> StepLadderListener() const { return _stepLadder; }

    /// False for a while after picking has begun, so that tapping the stick cannot hurry the blows.
    bool IsPickingAnimationAvailable() const { return _pickExpiryTimer <= 0; }

    void SetShovelling(bool active);
    void SetPicking(bool active);
    void SetPickingStop(bool active);
    void SetShooting(bool active);
    /// Has no effect while the lamp is held.
    void SetFreeze(bool active);
    void SetLamp(bool active);
    void SetRunActive(bool active);
    void SetDigging(bool active);
    void SetClimbing(bool active);
    Task<> PlayDrinkAsync();

    void OnAnimationEvent(std::string_view name) override;

private:
    void Start() override;
    void Update() override;
    void OnDisable() override;
    /// Forgets the triggers that are still pending.
    void Fire(std::string_view trigger);
    void RenderStep(const Ref<ParticleSystem>& effect);
    void RefreshShovellingSound();

    Ref<Animator> _animator;
    Ref<CharacterMovementBehaviour> _movementBehaviour;
    float _minPickInterval = 0;
    Ref<ParticleSystem> _leftStepVfx;
    Ref<ParticleSystem> _rightStepVfx;
    Service<IMultiChannelAudioService> _audioService;

    Tween _runTween;
    bool _isShovelling = false;
    float _pickExpiryTimer = 0;
    Subject<> _picking;
    Subject<> _pickingBlocked;
    Subject<> _startShoot;
    Subject<> _shoot;
    Subject<> _dig;
    Subject<> _stepLadder;
};

}  // namespace Borea
