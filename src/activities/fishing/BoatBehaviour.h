#pragma once

#include <vector>

#include "engine/animation/AnimationEvents.h"
#include "engine/tween/Tween.h"
#include "framework/injection/InjectContextBehaviour.h"
#include "model/character/CharacterValues.h"
#include "model/collectables/Collectable.h"
#include "model/common/Kinds.h"
#include "objects/triggers/TriggerBehaviour.h"
#include "presentation/audio/InGameAudioType.h"
#include "world/store/StoreBehaviour.h"

namespace Engine {
class Animator;
class Collider;
class Image;
class Joystick;
class MeshRenderer;
class ParticleSystem;
class RigidBody;
class Rope;
class Text;
}  // namespace Engine

namespace Tarnis {
class IMultiChannelAudioService;
}  // namespace Tarnis

namespace Borea {

class FishBehaviour;

/// The boat's catch in units, 0 without a record.
int BoatUnits(const World& world);

/// The ring at the pier in which the boat unloads: `SourceId` is the pile it fills, `Target` where fish jump to.
class DropTriggerBehaviour final : public TriggerBehaviour {
public:
    void Describe(Fields& field) override;

    const std::string& SourceId() const { return _sourceId; }
    const Ref<SceneObject>& Target() const { return _target; }

private:
    std::string _sourceId;
    Ref<SceneObject> _target;
};

/// The boat's sounds, which follow it.
class BoatAudioBehaviour final : public InjectContextBehaviour {
public:
    void Describe(Fields& field) override;

    void PlayMoveAudio();
    void StopMoveAudio();
    void PlayRowingAudio();
    void PlayCatchFishAudio();
    void PlayDropFishAudio();

private:
    void PlayVariant(InGameAudioType type);

    Ref<SceneObject> _soundTransform;
    Service<IMultiChannelAudioService> _audio;
};

/// The splashes of the oars, sent by the rowing animation's "PlaySplash" events.
class BoatPaddlesBehaviour final : public InjectContextBehaviour, public Engine::IAnimationEventListener {
public:
    void Describe(Fields& field) override;
    void OnAnimationEvent(std::string_view name) override;

    void SetAudio(Ref<BoatAudioBehaviour> audio) { _audioPart = audio; }
    void PlaySplash();

private:
    Ref<Engine::ParticleSystem> _splash;
    Ref<BoatAudioBehaviour> _audioPart;
};

/// Rocks the model gently on the water.
class BoatSwayBehaviour final : public Component {
public:
    static constexpr float SwayPeriodX = 2;
    static constexpr float SwayPeriodZ = 3;
    static constexpr float SwayAmplitudeX = 5;
    static constexpr float SwayAmplitudeZ = 5;
    static constexpr float SwayOffsetX = 2.5f;
    static constexpr float SwayOffsetZ = 2.5f;

    void Start() override;
    void Update() override;

private:
    Quaternion _base = Quaternion::Identity;
};

/// The rigid body that the joystick pushes, the tilt of the model and the rowing animation.
class BoatMovementBehaviour final : public InjectContextBehaviour {
public:
    enum class BoatState { Waiting, Accelerating, SlowingDown };

    static constexpr float RotationSpeed = 200;
    static constexpr float Acceleration = 120;
    static constexpr float ChangeStateDuration = 0.5f;
    static constexpr float TiltSpeed = 5;
    static constexpr float ForwardTiltSpeed = 5;
    static constexpr float MaxShipTiltAngle = 15;
    static constexpr float MaxForwardTiltAngle = -10;
    static constexpr float DeadZone = 0.1f;

    void Describe(Fields& field) override;

    void SetAudio(Ref<BoatAudioBehaviour> audio) { _audioPart = audio; }
    void SetValues(float x, float y);
    void RotateBoat(Vector3 movement);
    BoatState State() const { return _state; }
    const Ref<Engine::RigidBody>& Body() const { return _body; }

private:
    float TopSpeed() const;
    void TweenSpeed(float to, bool toWaiting);

    Ref<Engine::RigidBody> _body;
    Ref<SceneObject> _model;
    Ref<Engine::Animator> _animator;
    Ref<BoatAudioBehaviour> _audioPart;
    BoatState _state = BoatState::Waiting;
    Engine::Tween _speedTween;
    float _sideTilt = 0;
    float _forwardTilt = 0;
};

/// The net on its two ropes behind the boat: it catches the fish it touches and lets them go at the pier.
class BoatNetBehaviour final : public StoreBehaviour {
public:
    static constexpr float Offset = 0.6f;
    static constexpr float EffectSpacing = 0.1f;

    void Describe(Fields& field) override;

    void SetAudio(Ref<BoatAudioBehaviour> audio) { _audioPart = audio; }
    Observable<Collectable> CatchListener() const { return _catchSubject; }
    void CatchFish(const Ref<FishBehaviour>& fish, bool isCatch);
    bool TryDropFish(const Ref<SceneObject>& target);
    int CaughtCount() const { return static_cast<int>(_caught.size()); }

private:
    void OnInjectComplete() override;
    void OnInitialized() override;
    void LateUpdate() override;
    void OnNetEnter(Ref<Engine::Collider> other);
    Task<> RunEffects();

    Ref<SceneObject> _lookTarget;
    Ref<Engine::Collider> _collider;
    Ref<Engine::ParticleSystem> _catchEffect;
    Ref<BoatAudioBehaviour> _audioPart;
    std::vector<Ref<FishBehaviour>> _caught;
    int _renderAmount = 0;
    int _amount = 0;
    int _pendingEffects = 0;
    bool _effectBusy = false;
    Subject<Collectable> _catchSubject;
};

/// The bar over the boat: how full the net is, and "full".
class BoatUiBehaviour final : public StoreBehaviour {
public:
    void Describe(Fields& field) override;

    /// Shows the catch as if so many units had left already.
    void RenderBufferRelease(int released);

private:
    void OnInjectComplete() override;
    void OnInitialized() override;
    void Render(int amount);

    Ref<SceneObject> _capacityGroup;
    Ref<Engine::Image> _fillImage;
    Ref<SceneObject> _fullGroup;
    Ref<Engine::Text> _fullText;
    int _renderAmount = 0;
    int _amount = 0;
};

/// The rowing boat: it is out while the character rows, catches into the boat's cargo and unloads at the pier.
class BoatBehaviour final : public StoreBehaviour {
public:
    static constexpr float LockRopeX = 0.175f;
    static constexpr float OpenRopeX = 0.85f;
    static constexpr float LockDrag = 2;
    static constexpr float OpenDrag = 0;
    static constexpr float EffectDuration = 0.5f;
    static constexpr float PercentMultiplier = 100;
    static constexpr double FishDropDelay = 0.05;

    void Describe(Fields& field) override;

    /// Puts boat, net and ropes at the target, the net `netDistance` along the world's +z.
    void SetTarget(const Ref<SceneObject>& target);
    bool NetLocked() const { return _netLocked; }

private:
    void OnInjectComplete() override;
    void OnInitialized() override;
    void FixedUpdate() override;
    void OnCatch(const Collectable& caught);
    void OnTransport(TransportType transport);
    void RenderLockEffect(bool locked);
    void SetRopes(float progress);
    void OnBoatEnter(Ref<Engine::Collider> other);
    void OnBoatExit(Ref<Engine::Collider> other);
    Task<> Unload(Ref<DropTriggerBehaviour> trigger);

    Ref<Engine::Joystick> _joystick;
    Ref<Engine::Collider> _trigger;
    Ref<BoatMovementBehaviour> _movement;
    Ref<BoatNetBehaviour> _net;
    Ref<BoatUiBehaviour> _ui;
    Ref<BoatAudioBehaviour> _audioPart;
    Ref<BoatPaddlesBehaviour> _paddles;
    Ref<Engine::MeshRenderer> _netRenderer;
    Ref<Engine::RigidBody> _netBody;
    Ref<Engine::Rope> _firstRope;
    Ref<Engine::Rope> _secondRope;
    Ref<SceneObject> _root;
    std::vector<Ref<Engine::RigidBody>> _bodies;

    bool _netLocked = false;
    float _netProgress = 0;
    bool _insideDropArea = false;
    bool _unloading = false;
    float _netDistance = 0;
    Ref<DropTriggerBehaviour> _dropTrigger;
    Subscription _dropSubscription;
    Engine::Tween _lockTween;
    CapacityValue _capacity;
    TransportType _transport = TransportType::None;
};

}  // namespace Borea
