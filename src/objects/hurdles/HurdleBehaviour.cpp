/*
 * Shows one hurdle record on screen. A change of the world looks the record up by id and passes it
 * through _hurdleProperty to OnHurdleChanged, which picks the state model, compares the health
 * with the last one shown and renders a hit, or starts DestroyAsync once the record is complete.
 * For pooling, ClearValues lets go of one hurdle and FillValues takes on the next; the latter
 * relies on the default state that OnInjectComplete has worked out.
 */
#include "objects/hurdles/HurdleBehaviour.h"

#include "base/Format.h"
#include "base/Sequences.h"
#include "base/Text.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Waits.h"
#include "engine/tween/Tweens.h"
#include "framework/ads/IAdsService.h"
#include "framework/ads/Placements.h"
#include "framework/analytics/ITutorialService.h"
#include "framework/audio/IMultiChannelAudioService.h"
#include "framework/haptics/IHapticService.h"
#include "framework/params/IParamsService.h"
#include "model/common/RecordChanges.h"
#include "model/logger/ILoggerService.h"
#include "model/params/ParamsWrapper.h"
#include "model/queries/HurdleQuery.h"
#include "model/world/World.h"
#include "objects/Tags.h"
#include "objects/hurdles/HurdleAnimationBehaviour.h"
#include "objects/hurdles/HurdlePlaceholder.h"
#include "objects/hurdles/HurdleRules.h"
#include "presentation/audio/AudioTrackTypeExtensions.h"
#include "presentation/haptics/GameHapticClips.h"
#include "ui/damage/DamageViewBehaviour.h"

namespace Borea {

void HurdleBehaviour::Describe(Fields& field) {
    field("id", _id);
    field("type", _type);
    field("buildingId", _buildingId);
    field("tags", _tags);
    field("overrideDisplayLevel", _overrideDisplayLevel);
    field("displayLevel", _displayLevel);

    field("root", _root);
    field("states", _normalStatesParent);
    field("damage", _damageBehaviour);
    field.Optional("animation", _animationBehaviour);
    field("hitVfx", _hitVfx);
    field.Optional("destroyVfx", _destroyVfx);
    field("area", _areaCollider);
    field("target", _targetCollider);
    field.Optional("obstacle", _navMeshObstacle);

    field("punchScaleForce", _punchScaleForce);
    field("punchRotationForce", _punchRotationForce);
    field("punchDuration", _punchDuration);
    field("vibration", _vibration);
    field("elasticity", _elasticity);

    field("hitTrack", _hitTrackType);
    field("additiveHitTrack", _additiveHitTrackType);
    field("destroyTrack", _destroyTrackType);

    field.Inject("_audioService", _audioService);
    field.Inject("_tutorialService", _tutorialService);
    // Lowered once on reading, so that the configuration lookup and the search for "rope" need not
    // care about case.
    if (field.IsReading()) _type = ToLowerAscii(_type);
}

std::optional<int> HurdleBehaviour::StartLevel() const {
    return _overrideDisplayLevel ? std::optional(_displayLevel) : std::nullopt;
}

int HurdleBehaviour::StateCount() const {
    return _normalStatesParent->ChildCount();
}

float HurdleBehaviour::Height() const {
    // Zero until ShowState has found a renderer.
    return _meshRenderer ? _meshRenderer->WorldBounds().Size().Y : 0;
}

ToolType HurdleBehaviour::ToolType() const {
    return Value()->ToolType;
}

int HurdleBehaviour::ToolLevel() const {
    return Value()->ToolLevel;
}

bool HurdleBehaviour::Available() const {
    return CanBeHit(*Value(), *State());
}

void HurdleBehaviour::PlayHitSound(bool withDamage) {
    PlaySound(_hitTrackType);
    // The additive track is a second layer over the hit track, and a blocked hit goes without it.
    if (withDamage) PlaySound(_additiveHitTrackType);
}

void HurdleBehaviour::RenderHitBlocked() {
    PlayHitSound(false);
    Haptic().Accumulate(Share(DefaultFailureClip{"default-failure", 0}));
    Punch();
}

void HurdleBehaviour::FillValues(const HurdlePlaceholder& placeholder) {
    // The id has to be in place before the record is looked up at the end.
    _id = placeholder.Id();
    _type = placeholder.Type();
    _buildingId = placeholder.BuildingId();
    _tags = placeholder.Tags();

    const SceneObject& place = placeholder.Owner();
    Owner().SetPosition(place.Position());
    Owner().SetRotation(place.Rotation());
    Owner().SetLocalScale(place.LocalScale());

    SetAvailable(true);
    SetObstacleEnable(false);
    // Without a record OnHurdleChanged returns before it shows a state, so the default must be
    // shown here or the model of the previous hurdle would stay.
    ShowState(_defaultState);
    // An empty value compares as less than a number, so the first health read from the new record
    // does not pass for a drop.
    _latestHealth.reset();
    // Forced because the new value may equal the old one, such as null after null, and the handler
    // must still run to set _latestHealth.
    _hurdleProperty.SetValueAndForceNotify(State()->FindHurdle(_id));
}

void HurdleBehaviour::ClearValues() {
    _id.clear();
    // Finishes a running punch now, so that it does not carry on into the next hurdle.
    _punch.Complete();
    HideHealth();
}

void HurdleBehaviour::SetAvailable(bool isAvailable) {
    _root->SetActive(isAvailable);
    _targetCollider->SetEnabled(isAvailable);
}

void HurdleBehaviour::SetObstacleEnable(bool isEnable) {
    if (_navMeshObstacle) _navMeshObstacle->SetEnabled(isEnable);
}

void HurdleBehaviour::SetDynamicId(std::string id) {
    _id = std::move(id);
}

// The level must be the index of an existing child; ShowState checks the range before it calls
// this.
Ref<MeshRenderer> HurdleBehaviour::FindStateRenderer(int displayLevel) const {
    const SceneObject& state = _normalStatesParent->Child(displayLevel);
    auto renderer = state.GetComponent<MeshRenderer>();
    if (const auto child = FirstOrDefault(state.Children(), &SceneObject::ActiveSelf); child && !renderer) {
        renderer = child->GetComponent<MeshRenderer>();
    }
    if (!renderer) throw InvalidOperationError("No mesh renderer was found for the object " + state.Name());
    return renderer;
}

void HurdleBehaviour::OnInjectComplete() {
    // Unless overridden, the default is the child that is active at the start, so it must be read
    // before ShowState switches the children.
    _defaultState =
        _overrideDisplayLevel ? _displayLevel : FindIndex(_normalStatesParent->Children(), &SceneObject::ActiveSelf);
    ShowState(_defaultState);
    _areaCollider->TriggerEnterListener().Subscribe(this, &HurdleBehaviour::OnAreaEnter);

    const auto isPick = [](const Ref<Collider>& other) { return other->Tag() == ObjectTags::Pick; };
    // This flag decides in DestroyAsync whether the end is played with effects or passes quietly.
    _targetCollider->TriggerEnterListener().Where(isPick).Subscribe(this, [this] { _activeTarget = true; });
    _targetCollider->TriggerExitListener().Where(isPick).Subscribe(this, [this] { _activeTarget = false; });
}

void HurdleBehaviour::OnInitialized() {
    _damageBehaviour->Initialize(AsStore());
    if (_animationBehaviour) _animationBehaviour->Initialize(AsStore(), this);
    // The id is read anew on each change, so a reused object follows its new record without
    // subscribing again.
    Subscribe(this, [this](const Shared<World>& world) { _hurdleProperty.SetValue(world->FindHurdle(_id)); });
    _hurdleProperty.Subscribe(this, &HurdleBehaviour::OnHurdleChanged);
}

Shared<HurdleValue> HurdleBehaviour::Value() const {
    // Looked up on each call, so it follows both a type changed by FillValues and the current
    // parameters.
    return HurdleValueOf(_type, *Params().Current<ParamsWrapper>());
}

void HurdleBehaviour::OnAreaEnter(const Ref<Collider>& other) {
    if (other->Tag() != ObjectTags::Character) return;
    _onEnterSubject.OnNext(this);
    // Matches a type that contains the word anywhere, and does not wait for the event to finish.
    if (_type.find("rope") != std::string::npos) _tutorialService->EventAsync(TutorialStepType::FindRope).Forget();
}

void HurdleBehaviour::OnHurdleChanged(const Shared<Hurdle>& hurdle) {
    if (!hurdle) {
        // Counts as full health, so a first record that is already damaged shows as a hit: 1
        // followed by 0.75 is a drop.
        _latestHealth = DefaultHealth;
        return;
    }
    // Leaves before the health is compared, so the final blow gets the ending in DestroyAsync and
    // no ordinary hit.
    if (hurdle->Complete()) return DestroyAsync().Forget();

    const HurdleQuery query{hurdle, *Params().Current<ParamsWrapper>()};
    Logger().Verbose(Format("[Hurdle/{0}]: {1}", _displayLevel, query.ToString()));
    ShowState(query.DisplayLevel());
    const float health = query.RelativeHealth();
    // Stores the new health and tests the old one in a single step. From 0.8 to 0.5 renders a hit;
    // a rise or an unchanged value does not.
    if (std::exchange(_latestHealth, health) > health) RenderHit(health);
}

void HurdleBehaviour::ShowState(int displayLevel) {
    const int count = StateCount();
    // A lone model stands for all levels: level 3 shows child 0 when there is one child, and child
    // 3 when there are four.
    const int shown = count == 1 ? 0 : displayLevel;
    for (int i = 0; i < count; ++i) _normalStatesParent->Child(i).SetActive(i == shown);
    // Out of range, all the models are off and the last renderer is kept, so Height goes on
    // measuring that one.
    if (shown >= 0 && shown < count) _meshRenderer = FindStateRenderer(shown);
}

void HurdleBehaviour::RenderHit(float relativeHealth) {
    _damageBehaviour->RenderHealth(relativeHealth, HealthViewColor::Blue);
    // The figure is decoration, and has nothing to do with the damage dealt.
    const int shownDamage = OrBlank(Value()->RenderDamage).Random();
    // The number appears at the top of the model: an object at height 2 with a model 3 tall puts
    // it at 5.
    _damageBehaviour->RenderDamage(shownDamage, Owner().Position().Y + Height(), ToolType::Pickaxe);
    // Drops the earlier countdown, or a timer from the first of two quick hits would hide the bar
    // too soon after the second.
    _hpDisposable.Dispose();
    _hpDisposable = Timer(HealthVisibleSpan).Subscribe(this, &HurdleBehaviour::HideHealth);
    Punch();
    Haptic().Accumulate(Share(HurdleHitClip{"hurdle-hit-default", 0}));
}

void HurdleBehaviour::HideHealth() {
    // Also cancels the countdown, so that a bar hidden early is not hidden again by a late timer.
    _hpDisposable.Dispose();
    _damageBehaviour->HideHealth();
}

void HurdleBehaviour::Punch() {
    _hitVfx->Play();
    // Ending the last punch puts the root back at rest, so that quick hits do not add up.
    _punch.Complete();
    // Read only after the last punch has ended; taken in the middle of one, a distorted pose would
    // be restored as the resting one.
    const Vector3 restScale = _root->LocalScale();
    const Quaternion restRotation = _root->LocalRotation();
    const Vector3 shake = Vector3::Up * _punchRotationForce;
    // Scale and rotation run together as one tween, so a single Complete ends both. On completion
    // the root gets back its resting scale and rotation but keeps the position it has by then.
    _punch =
        Tweens::NewSequence(_root)
            .Append(Tweens::PunchScale(_root, Vector3::One * _punchScaleForce, _punchDuration, _vibration, _elasticity))
            .Join(Tweens::ShakeRotation(_root, shake, _punchDuration, _vibration, _elasticity))
            .OnComplete([=, root = _root] { root->SetLocalPose(root->LocalPosition(), restRotation, restScale); });
}

void HurdleBehaviour::PlaySound(AudioTrackType family) {
    if (family != AudioTrackType::None) _audioService->PlayTrack(GetRandomHurdleSound(family), Owner());
}

Task<> HurdleBehaviour::DestroyAsync() {
    // A record can also complete while no pick touches the target, and then the hurdle goes at
    // once, without sound, haptics or an ad.
    if (_activeTarget) {
        PlaySound(_destroyTrackType);
        // The effects start before the wait below, so they are not held up by the ad.
        Haptic().Accumulate(Share(DefaultSuccessClip{"default-success", 0}));
        (_destroyVfx ? _destroyVfx : _hitVfx)->Play();

        const std::string id = _id;
        co_await Ads().InterstitialAsync(InterstitialHurdleComplete{});
        // The object may have gone to show another hurdle meanwhile.
        if (_id != id) co_return;
    }
    HideHealth();
    // Listeners are told before the flag is cleared and the object hidden; in the other order,
    // ActiveTarget would read false for them even after a hit.
    _onDestroySubject.OnNext(this);
    _activeTarget = false;
    SetAvailable(false);
}

}  // namespace Borea
