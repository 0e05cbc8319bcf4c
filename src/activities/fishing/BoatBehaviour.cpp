/*
 * Runs the rowing boat: steering, sounds, the net, the bar above it and the unloading at the pier.
 * Each physics step passes the joystick to the movement part while the character's transport is
 * the boat. A fish touching the net is announced through the net's subject, and BoatBehaviour
 * turns that into a dispatch that changes the cargo. The net's count, the bar and the lock effect
 * all follow the cargo through BoatUnits. Inside a drop ring, Unload takes units off the cargo and
 * adds fish to the pier's pile.
 */
#include "activities/fishing/BoatBehaviour.h"

#include <algorithm>
#include <cmath>

#include "activities/fishing/FishBehaviour.h"
#include "activities/fishing/PierUnloading.h"
#include "base/Format.h"
#include "base/Random.h"
#include "base/Sequences.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/Rope.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/Application.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Waits.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Joystick.h"
#include "framework/audio/IMultiChannelAudioService.h"
#include "framework/haptics/IHapticService.h"
#include "framework/localization/ILocalizationService.h"
#include "framework/params/IParamsService.h"
#include "model/actions/Actions.h"
#include "model/common/RecordChanges.h"
#include "model/params/ParamsWrapper.h"
#include "model/user/IUserService.h"
#include "model/user/Properties.h"
#include "model/world/World.h"
#include "presentation/audio/InGameAudioConfig.h"
#include "presentation/haptics/GameHapticClips.h"

namespace Borea {
namespace {

// Gives a default-built value when the character has no aquatic capacity.
CapacityValue AquaticCapacity(const ParamsWrapper& params) {
    for (const Shared<CapacityValue>& capacity : params.Character->Capacities) {
        if (capacity->Type == CollectableType::Aquatic) return *capacity;
    }
    return {};
}

Shared<Source> FindSource(const World& world, const std::string& id) {
    return world.FindSource(id);
}

}  // namespace

int BoatUnits(const World& world) {
    for (const Shared<Transport>& transport : world.Transports) {
        if (transport->Type == TransportType::Boat) return transport->Current ? transport->Current->Amount : 0;
    }
    return 0;
}

void DropTriggerBehaviour::Describe(Fields& field) {
    TriggerBehaviour::Describe(field);
    field("sourceId", _sourceId);
    field.Optional("target", _target);
}

void BoatAudioBehaviour::Describe(Fields& field) {
    field("soundTransform", _soundTransform);
    field.Inject("_audio", _audio);
}

void BoatAudioBehaviour::PlayMoveAudio() {
    const Ref<SceneObject> follow = _soundTransform ? _soundTransform : Ref<SceneObject>{&Owner()};
    // Started only if not already playing, so that quick stops and starts do not stack several
    // loops.
    if (!_audio->Active(AudioTrackType::BoatSailingWaterLoop))
        _audio->PlayTrackLooped(AudioTrackType::BoatSailingWaterLoop, follow);
    _audio->FadeTrack(AudioTrackType::BoatSailingWaterLoop, true);
}

void BoatAudioBehaviour::StopMoveAudio() {
    _audio->FadeTrack(AudioTrackType::BoatSailingWaterLoop, false);
}

void BoatAudioBehaviour::PlayVariant(InGameAudioType type) {
    const AudioTrackType track = _audio->InGameAudioConfig().World().GetRandomTrack(type);
    _audio->PlayTrack(track, _soundTransform ? _soundTransform : Ref<SceneObject>{&Owner()});
}

void BoatAudioBehaviour::PlayRowingAudio() {
    PlayVariant(PlayedByCode<InGameAudioType::RowingOnBoat>);
}
void BoatAudioBehaviour::PlayCatchFishAudio() {
    PlayVariant(PlayedByCode<InGameAudioType::CatchFish>);
}
void BoatAudioBehaviour::PlayDropFishAudio() {
    PlayVariant(PlayedByCode<InGameAudioType::DropFish>);
}

void BoatPaddlesBehaviour::Describe(Fields& field) {
    field("splash", _splash);
}

void BoatPaddlesBehaviour::OnAnimationEvent(std::string_view name) {
    if (name == "PlaySplash") PlaySplash();
}

void BoatPaddlesBehaviour::PlaySplash() {
    if (_splash) _splash->Play();
    if (_audioPart) _audioPart->PlayRowingAudio();
}

void BoatSwayBehaviour::Start() {
    // Leans back by the offsets that Update adds again, so the swing centres near level. At t = 1
    // s the X angle is 5 * sin(pi / 2) + 2.5 = 7.5 degrees on a base of -2.5, about 5 in all.
    Owner().SetLocalEulerAngles(Vector3{-SwayOffsetX, 0, -SwayOffsetZ});
    _base = Owner().LocalRotation();
}

void BoatSwayBehaviour::Update() {
    const auto t = static_cast<float>(GameTime().Now);
    constexpr float Pi = 3.14159265f;
    // Each period constant is half a cycle: the X sway repeats after 4 s, the Z sway after 6 s.
    // Starting from _base, not from the current rotation, keeps the sway from adding up over the
    // frames.
    Owner().SetLocalRotation(_base *
                             Quaternion::Euler(Vector3{SwayAmplitudeX * std::sin(Pi * t / SwayPeriodX) + SwayOffsetX, 0,
                                                       SwayAmplitudeZ * std::sin(Pi * t / SwayPeriodZ) + SwayOffsetZ}));
}

void BoatMovementBehaviour::Describe(Fields& field) {
    field("body", _body);
    field("model", _model);
    field("animator", _animator);
}

// Without a user or settings the speed is 0, and so is the force in SetValues.
float BoatMovementBehaviour::TopSpeed() const {
    const auto user = User().Latest();
    if (!user) return 0;
    const auto settings = user->Properties<Properties>()->DevelopSettings;
    return settings ? settings->BoatSpeed : 0;
}

void BoatMovementBehaviour::TweenSpeed(float to, bool toWaiting) {
    // A slowdown left running would set Waiting when it ends, even if the stick had been pushed
    // again meanwhile. The new blend starts from the present value, so a reversal halfway does not
    // jump.
    _speedTween.Kill();
    if (!_animator) {
        if (toWaiting) _state = BoatState::Waiting;
        return;
    }
    const float from = _animator->GetFloat("Speed");
    _speedTween = Engine::Tweens::Value(this, from, to, ChangeStateDuration,
                                        [this](float speed) { _animator->SetFloat("Speed", speed); });
    if (toWaiting) _speedTween.OnComplete([this] { _state = BoatState::Waiting; });
}

// Meant for the fixed step, since RotateBoat works with FixedDelta. The stick's y drives the
// world's z. The force applies at any deflection; the dead zone gates only the speed cap and the
// state. A stick at (0.3, 0.4) has length 0.5 and counts as rowing.
void BoatMovementBehaviour::SetValues(float x, float y) {
    const float top = TopSpeed();
    _body->AddForce(Vector3{x * top * Acceleration, 0, y * top * Acceleration});
    RotateBoat(Vector3{x, 0, y});

    if (std::sqrt(x * x + y * y) > DeadZone) {
        const Vector3 velocity = _body->Velocity();
        if (velocity.Magnitude() > top) _body->SetVelocity(velocity.Normalized() * top);
        // Without this check the blend and the sound would restart on every physics step.
        if (_state != BoatState::Accelerating) {
            _state = BoatState::Accelerating;
            TweenSpeed(1, false);
            if (_audioPart) _audioPart->PlayMoveAudio();
        }
    } else if (_state == BoatState::Accelerating) {
        // Waiting follows once the blend to 0 completes.
        _state = BoatState::SlowingDown;
        TweenSpeed(0, true);
        if (_audioPart) _audioPart->StopMoveAudio();
    }
}

// Turns the boat towards the movement and leans the model on its own: sideways by how far the
// heading is off, forwards by how far the stick is pushed. The model's yaw is written back
// unchanged.
void BoatMovementBehaviour::RotateBoat(Vector3 movement) {
    const float dt = Engine::FrameTime::FixedDelta;
    const float yaw = _model ? _model->LocalEulerAngles().Y : 0;
    float sideTarget = 0;
    if (movement.SqrMagnitude() >= 1e-10f) {
        SceneObject& boat = Owner();
        const Vector3 forward = boat.Forward();
        const float lengths = forward.Magnitude() * movement.Magnitude();
        // Rounding can push the quotient just past 1, where acos gives NaN, hence the clamp.
        float angle =
            lengths < 1e-15f ? 0 : std::acos(std::clamp(Dot(forward, movement) / lengths, -1.f, 1.f)) * 57.29578f;
        // acos knows no side, so the cross product gives the sign: facing +z and steering to +x is
        // positive.
        if (Dot(Cross(forward, movement), Vector3::Up) < 0) angle = -angle;

        const Quaternion wanted = Quaternion::LookRotation(movement, Vector3::Up);
        const float apart = Angle(boat.Rotation(), wanted);
        const float step = RotationSpeed * dt;
        // Turns by at most RotationSpeed * dt. At 0.02 s that is 4, so a heading 40 away gets a
        // Slerp of 4 / 40 = 0.1. The first case also keeps a zero out of the division.
        boat.SetRotation(apart <= step ? wanted : Slerp(boat.Rotation(), wanted, step / apart));
        // Full lean comes at 90 degrees: 45 off gives 0.5 * 15 = 7.5, and 120 still gives 15.
        sideTarget = (angle >= 0 ? 1.f : -1.f) * std::min(std::abs(angle) / 90, 1.f) * MaxShipTiltAngle;
    }
    // Closes part of the gap per step, a tenth at 0.02 s; the clamp prevents overshooting on long
    // steps. Without input the target is 0, so the model rights itself.
    _sideTilt += (sideTarget - _sideTilt) * std::clamp(dt * TiltSpeed, 0.f, 1.f);
    const float forwardTarget = movement.Magnitude() > DeadZone ? movement.Magnitude() * MaxForwardTiltAngle : 0;
    _forwardTilt += (forwardTarget - _forwardTilt) * std::clamp(dt * ForwardTiltSpeed, 0.f, 1.f);
    if (_model) _model->SetLocalEulerAngles(Vector3{_forwardTilt, yaw, _sideTilt});
}

void BoatNetBehaviour::Describe(Fields& field) {
    field("lookTarget", _lookTarget);
    field("collider", _collider);
    field("catchEffect", _catchEffect);
}

void BoatNetBehaviour::OnInjectComplete() {
    _renderAmount = AquaticCapacity(*Params().Current<ParamsWrapper>()).RenderAmount;
    if (_collider) _collider->TriggerEnterListener().Subscribe(this, &BoatNetBehaviour::OnNetEnter);
}

void BoatNetBehaviour::OnInitialized() {
    Observe([](const World& world) { return BoatUnits(world); }).Subscribe(this, [this](int units) {
        // The record replaces the local count that CatchFish raises ahead of it.
        _amount = units;
    });
}

void BoatNetBehaviour::LateUpdate() {
    if (_lookTarget) Owner().LookAt(_lookTarget->Position());
}

void BoatNetBehaviour::OnNetEnter(Ref<Engine::Collider> other) {
    const Ref<FishBehaviour> fish = other->Owner().GetComponent<FishBehaviour>();
    if (!fish || fish->IsCaught() || _amount >= _renderAmount) return;
    CatchFish(fish, true);
}

// Puts the fish at a random spot in the net. Without isCatch it is only shown there: no cargo, no
// announcement, no effects.
void BoatNetBehaviour::CatchFish(const Ref<FishBehaviour>& fish, bool isCatch) {
    // The margin shrinks the box around the centre at z = -0.6. A margin of 0.2 leaves 0.4 either
    // way, so z runs from -1.0 to -0.2; a margin above Offset puts the fish at the centre.
    const float reach = std::max(Offset - fish->Margin(), 0.f);
    const Vector3 point{SharedRandom::Range(-reach, reach), SharedRandom::Range(-reach, reach),
                        SharedRandom::Range(-reach, reach) - Offset};
    fish->Catch(&Owner(), point, isCatch);
    _caught.push_back(fish);
    if (!isCatch) return;
    // Counted at once, so that a second fish in the same step sees the net as full.
    ++_amount;
    _catchSubject.OnNext(Collectable{CollectableType::Aquatic, 1});
    ++_pendingEffects;
    RunEffects().Forget();
}

// Spaces the effects out. A call during the wait returns at once and leaves its effect to the
// running loop, so three fish caught together play at about 0, 0.1 and 0.2 s.
Task<> BoatNetBehaviour::RunEffects() {
    while (!_effectBusy && _pendingEffects > 0) {
        if (_catchEffect) _catchEffect->Play();
        if (_audioPart) _audioPart->PlayCatchFishAudio();
        --_pendingEffects;
        _effectBusy = true;
        co_await Engine::Delay(EffectSpacing, DestroyToken());
        _effectBusy = false;
    }
}

// Lets the fish caught first go first, discarding empty references on the way; false means that
// none was left to show.
bool BoatNetBehaviour::TryDropFish(const Ref<SceneObject>& target) {
    while (!_caught.empty() && !_caught.front()) _caught.erase(_caught.begin());
    if (_caught.empty()) return false;
    const Ref<FishBehaviour> fish = _caught.front();
    _caught.erase(_caught.begin());
    fish->Release(target);
    if (_audioPart) _audioPart->PlayDropFishAudio();
    return true;
}

void BoatUiBehaviour::Describe(Fields& field) {
    field("capacityGroup", _capacityGroup);
    field("fillImage", _fillImage);
    field("fullGroup", _fullGroup);
    field("fullText", _fullText);
}

void BoatUiBehaviour::OnInjectComplete() {
    _renderAmount = AquaticCapacity(*Params().Current<ParamsWrapper>()).RenderAmount;
    if (_fullText) _fullText->SetText(Localization().GetString("full"));
}

void BoatUiBehaviour::OnInitialized() {
    Observe([](const World& world) { return BoatUnits(world); }).Subscribe(this, [this](int units) {
        _amount = units;
        Render(units);
    });
}

// An empty net shows neither group, a partly filled one the bar, a full one the full group. 3 of
// 12 units fill the bar to 0.25; the casts avoid an integer division, which would give 0.
void BoatUiBehaviour::Render(int amount) {
    const bool below = amount < _renderAmount;
    _capacityGroup->SetActive(below && amount > 0);
    _fullGroup->SetActive(!below);
    if (below && _renderAmount > 0) _fillImage->SetFill(static_cast<float>(amount) / static_cast<float>(_renderAmount));
}

void BoatUiBehaviour::RenderBufferRelease(int released) {
    // _amount itself stays, so the next change of the record draws the stored count again.
    Render(_amount - released);
}

void BoatBehaviour::Describe(Fields& field) {
    field.Optional("joystick", _joystick);
    field("trigger", _trigger);
    field.Required("movement", _movement);
    field.Required("net", _net);
    field("ui", _ui);
    field("audio", _audioPart);
    field("paddles", _paddles);
    field("netRenderer", _netRenderer);
    field("netBody", _netBody);
    field("firstRope", _firstRope);
    field("secondRope", _secondRope);
    field("root", _root);
    field("bodies", _bodies);
}

void BoatBehaviour::OnInjectComplete() {
    // The net's world z at injection, which SetTarget adds to the target's z.
    _netDistance = _net->Owner().Position().Z;
    _capacity = AquaticCapacity(*Params().Current<ParamsWrapper>());
    _net->CatchListener().Subscribe(this, &BoatBehaviour::OnCatch);
    if (_trigger) {
        _trigger->TriggerEnterListener().Subscribe(this, &BoatBehaviour::OnBoatEnter);
        _trigger->TriggerExitListener().Subscribe(this, &BoatBehaviour::OnBoatExit);
    }
}

void BoatBehaviour::OnInitialized() {
    _movement->SetAudio(_audioPart);
    _net->SetAudio(_audioPart);
    if (_paddles) _paddles->SetAudio(_audioPart);
    // Net and bar get this boat's store, so all three watch the same cargo.
    _net->Initialize(AsStore());
    if (_ui) _ui->Initialize(AsStore());
    Observe([](const World& world) {
        return world.Character ? world.Character->Transport : TransportType::None;
    }).Subscribe(this, &BoatBehaviour::OnTransport);
    Observe([](const World& world) { return BoatUnits(world); }).Subscribe(this, [this](int units) {
        RenderLockEffect(units >= _capacity.RenderAmount);
    });
}

void BoatBehaviour::OnTransport(TransportType transport) {
    _transport = transport;
    if (_root) _root->SetActive(transport == TransportType::Boat);
}

void BoatBehaviour::FixedUpdate() {
    if (_transport != TransportType::Boat || !_joystick) return;
    _movement->SetValues(_joystick->Horizontal(), _joystick->Vertical());
}

void BoatBehaviour::OnCatch(const Collectable& caught) {
    // This dispatch is what puts the fish into the cargo; the net has only raised its own count.
    Dispatch(TransportUpdated{TransportType::Boat, UpdateType::Add, Share(caught)});
    Haptic().Accumulate(Share(SinkClip{"sink-default", 0}));
}

// Draws the net open at 0 and closed at 1. The ropes' x shrinks from 0.85 to 0.175, so halfway
// they sit at -0.5125 and 0.5125.
void BoatBehaviour::SetRopes(float progress) {
    _netProgress = progress;
    const float x = OpenRopeX + (LockRopeX - OpenRopeX) * std::clamp(progress, 0.f, 1.f);
    const float sides[] = {-x, x};
    const Ref<Engine::Rope> ropes[] = {_firstRope, _secondRope};
    for (int i = 0; i < 2; ++i) {
        const Ref<Engine::Rope>& rope = ropes[i];
        if (!rope) continue;
        const auto& points = rope->SpawnPoints();
        if (points.size() > 1) {
            Vector3 spawn = points[1];
            spawn.X = sides[i];
            rope->SetSpawnPoint(1, spawn);
        }
        rope->EndConnection().Anchor.X = sides[i];
    }
    if (_netRenderer) _netRenderer->SetBlendWeight(progress);
}

void BoatBehaviour::RenderLockEffect(bool locked) {
    if (locked == _netLocked) return;
    // Starting from the present blend lets a net reversed halfway carry on from where it is. The
    // drag, by contrast, switches at once.
    const float start = _netRenderer ? _netRenderer->BlendWeight() : _netProgress;
    _netLocked = locked;
    if (_netBody) _netBody->SetDrag(locked ? LockDrag : OpenDrag);
    _lockTween.Kill();
    _lockTween = Engine::Tweens::Value(this, start, locked ? 1.f : 0.f, EffectDuration,
                                       [this](float progress) { SetRopes(progress); });
}

// Takes x, z and rotation from the target but keeps the boat's own height. Each entry of _bodies
// must be set.
void BoatBehaviour::SetTarget(const Ref<SceneObject>& target) {
    const Vector3 position{target->Position().X, _movement->Owner().Position().Y, target->Position().Z};
    const Quaternion rotation = target->Rotation();
    for (const Ref<Engine::RigidBody>& body : _bodies) {
        // Speeds are cleared and the bodies made kinematic before the move, so that neither old
        // momentum nor forces between them disturb the new pose.
        body->SetVelocity(Vector3::Zero);
        body->SetAngularVelocity(Vector3::Zero);
        body->SetKinematic(true);
    }
    _movement->Owner().SetPosition(position);
    _movement->Owner().SetRotation(rotation);
    _net->Owner().SetPosition(position + Vector3{0, 0, _netDistance});
    _net->Owner().SetRotation(rotation);
    // Reset after boat and net have moved and before the bodies are freed, so that no rope
    // stretched from the old place pulls at them.
    if (_firstRope) _firstRope->Reset();
    if (_secondRope) _secondRope->Reset();
    for (const Ref<Engine::RigidBody>& body : _bodies) body->SetKinematic(false);
}

void BoatBehaviour::OnBoatEnter(Ref<Engine::Collider> other) {
    const Ref<DropTriggerBehaviour> trigger = other->Owner().GetComponent<DropTriggerBehaviour>();
    if (!trigger) return;
    // Entering a second ring replaces the first, so one ring at most starts unloading.
    _dropSubscription.Dispose();
    _dropTrigger = trigger;
    _dropSubscription = trigger->InsideListener().Subscribe(this, [this, trigger] { return Unload(trigger); });
}

void BoatBehaviour::OnBoatExit(Ref<Engine::Collider> other) {
    if (!other->Owner().GetComponent<DropTriggerBehaviour>()) return;
    // Unload reads this after each fish, so a run under way finishes the fish at hand and then
    // stops.
    _insideDropArea = false;
    _dropSubscription.Dispose();
    _dropTrigger = {};
}

// Each fish is written to the pile as it lands, from the world as it is then, so that leaving the ring, quitting or the
// world changing meanwhile loses nothing. One run at a time.
Task<> BoatBehaviour::Unload(Ref<DropTriggerBehaviour> trigger) {
    // The ring may signal again while a run waits between units; such calls end here.
    if (_unloading || !trigger) co_return;
    const Shared<Source> found = FindSource(*State(), trigger->SourceId());
    if (!found || !found->Value) co_return;
    _insideDropArea = true;

    const int maxAmount = Params().Current<ParamsWrapper>()->Values->Default->PierMaxFishAmount;
    const int units = BoatUnits(*State());
    // The plan caps the number of fish; the loop still checks the cargo before each one, as it may
    // change during the waits.
    const PierUnloading::Plan plan =
        PierUnloading::PlanOf(units, _capacity.RenderMultiplier, found->Value->Amount, maxAmount);
    if (plan.Fish < 1) {
        if (plan.Locks) trigger->SetLock(true);
        co_return;
    }

    _unloading = true;
    RenderLockEffect(false);
    int landed = 0;
    for (int fish = 0; fish < plan.Fish; ++fish) {
        const int aboard = BoatUnits(*State());
        const int take = PierUnloading::UnitsOfFish(_capacity.RenderMultiplier, aboard);
        if (take < 1) break;
        for (int unit = 0; unit < take; ++unit) {
            // Lowers the bar ahead of the dispatch that removes the same unit from the record.
            if (_ui) _ui->RenderBufferRelease(1);
            // A unit leaves whether or not a fish is in the net to show it.
            _net->TryDropFish(trigger->Target());
            Dispatch(TransportUpdated{TransportType::Boat, UpdateType::Remove,
                                      Share(Collectable{CollectableType::Aquatic, 1})});
            co_await Haptic().AccumulateAsync(Share(SinkClip{"sink-default", 0}), {}, DestroyToken());
            // A fish of 3 units thus takes at least 3 * 0.05 = 0.15 s.
            co_await Engine::Delay(FishDropDelay, DestroyToken());
        }
        if (const Shared<Source> source = FindSource(*State(), trigger->SourceId()); source && source->Value) {
            // The boat carries Aquatic units while the pile counts Fish, so all units of one fish
            // add just 1 here.
            Dispatch(SourceUpdated{
                With(source, &Source::Value, Share(Collectable{CollectableType::Fish, source->Value->Amount + 1}))});
            ++landed;
        }
        // Checked only after the pile is updated, because the fish's units have already left the
        // boat.
        if (!_insideDropArea) break;
    }
    _unloading = false;
    // Looked up again, since the pile may have changed during the waits.
    if (const Shared<Source> source = FindSource(*State(), trigger->SourceId());
        source && source->Value && source->Value->Amount >= maxAmount && landed < units) {
        trigger->SetLock(true);
    }
}

}  // namespace Borea
