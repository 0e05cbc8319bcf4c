#include "settlers/rescue/NpcFrozenBehaviour.h"

#include "base/Sequences.h"
#include "commerce/ads/Placements.h"
#include "commerce/analytics/ITutorialService.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Waits.h"
#include "engine/tween/Tweens.h"
#include "framework/ads/IAdsService.h"
#include "framework/params/IParamsService.h"
#include "framework/utilities/AsyncExtensions.h"
#include "model/actions/Actions.h"
#include "model/common/RecordChanges.h"
#include "presentation/audio/IMultiChannelAudioService.h"
#include "presentation/audio/InGameAudioConfig.h"
#include "settlers/NpcBehaviour.h"
#include "settlers/NpcRules.h"
#include "settlers/bubbles/NpcUiBehaviour.h"
#include "settlers/rescue/RopeEffectsBehaviour.h"
#include "settlers/views/NpcViewBehaviour.h"

namespace Borea {

namespace {

/// The building to which a settler who was rescued on an expedition walks.
constexpr auto ExpeditionEscapeId = "escape";

constexpr float SightHeight = 0.3f;
/// The squared speed above which the block counts as moving.
constexpr float MovingSqrSpeed = 0.01f;

/// How often the way round is looked for again, in physics steps.
constexpr int StepsBetweenWays = 15;
/// How far the block or the character may be from the navigation mesh for a way between them.
constexpr float WayReach = 2;
/// Nearer to a bend than this, the block has passed it.
constexpr float PassedBend = 0.7f;
/// A block that the rope pulls this far beyond its length without moving is snagged...
constexpr float SnagStretch = 1.5f;
/// ...after this many physics steps, and then slips through at this share of its width.
constexpr int SnagSteps = 30;
constexpr float SlipShare = 0.45f;
/// What lies this far below the middle of the block is the ground it slides on.
constexpr float GroundClearance = 0.5f;

constexpr float BonfireDistance = 1.5f;
constexpr float BonfireMoveDuration = 0.85f;
constexpr float BonfireRotateDuration = 0.5f;
constexpr float FxDuration = 2;
constexpr float WaterFadeDuration = 1;
constexpr float GlowFadeDuration = 1;

/// A rope between two points: straight when taut, and hanging by `sag` metres in the middle otherwise.
std::vector<Vector3> RopePoints(Vector3 from, Vector3 to, float sag) {
    if (sag <= 0) return {from, to};
    constexpr int segments = 8;
    std::vector<Vector3> points;
    for (int point = 0; point <= segments; ++point) {
        const float along = static_cast<float>(point) / segments;
        points.push_back(Lerp(from, to, along) - Vector3::Up * (4 * along * (1 - along) * sag));
    }
    return points;
}

/// The bends of the way from the block to the character on the navigation mesh, without its ends. None where the way
/// is straight, or not to be found.
std::vector<Vector3> WayRound(Vector3 block, Vector3 character) {
    const auto from = NavMesh::SamplePosition(block, WayReach);
    const auto to = NavMesh::SamplePosition(character, WayReach);
    if (!from || !to) return {};
    const NavMeshPath path = NavMesh::CalculatePath(*from, *to);
    if (path.Status == NavMeshPathStatus::PathInvalid || path.Corners.size() < 3) return {};
    std::vector<Vector3> bends(path.Corners.begin() + 1, path.Corners.end() - 1);
    // A bend that the block has come to is behind it.
    while (!bends.empty() && Distance(bends.front().XZ(), block.XZ()) < PassedBend) bends.erase(bends.begin());
    return bends;
}

/// What the block stands on is not in its way.
bool IsGround(const Collider& collider, Vector3 middle) {
    const auto bounds = collider.Bounds();
    return bounds && bounds->Max.Y < middle.Y - GroundClearance;
}

}  // namespace

void NpcFrozenBehaviour::Describe(Fields& field) {
    field("rb", _rb);
    field("iceModel", _iceModel);
    field("iceCollider", _iceCollider);
    field("waterSplash", _waterSplash);
    field("iceCubeSteam", _iceCubeSteam);
    field("dragVfx", _dragVfx);
    field("rope", _ropeRenderer);
    field("ropeEffects", _ropeEffects);
    field("joints", _joints);
    field("ropeYOffset", _ropeYOffset);
    field("ropeDistance", _ropeDistance);
    field("followSpeed", _followSpeed);
    field("frozenGlow", _frozenGlow);
    field.Inject("_audioService", _audioService);
    field.Inject("_tutorialService", _tutorialService);
}

void NpcFrozenBehaviour::Initialize(NpcBehaviour& npc) {
    _id = npc.Id();
    _type = npc.Type();
    _view = npc.View();
    StoreBehaviour::Initialize(npc.AsStore());
}

void NpcFrozenBehaviour::OnInitialized() {
    Observe([this](const World& world) {
        return OrBlank(world.FindNpc(_id)).State;
    }).Subscribe(this, &NpcFrozenBehaviour::OnFrozenStateUpdated);
    Observe([](const World& world) {
        return OrBlank(FirstBuildingOfType(world, BuildingType::Bonfire)).Level;
    }).Subscribe(this, &NpcFrozenBehaviour::OnBonfireUpdated);
    Observe(&IsBonfireBurning).Subscribe(this, &NpcFrozenBehaviour::OnBonfireUpdated);
    _movingProperty.Subscribe(this, &NpcFrozenBehaviour::UpdatePosition);
}

void NpcFrozenBehaviour::OnDestroy() {
    if (_movingProperty.Value()) _audioService->StopTrack(AudioTrackType::RopeMoving);
}

void NpcFrozenBehaviour::OnFrozenStateUpdated(NpcState state) {
    const bool isInIce = IsInIce(state);
    _iceCollider->SetEnabled(isInIce);
    _iceModel->SetActive(isInIce);
    _iceModel->SetLocalScale(isInIce ? Vector3::One : Vector3::Zero);
    // After a thaw the frost is left to fade by itself.
    if (isInIce || !_isThawing) SetFrost(isInIce ? 1 : 0);

    // Out of the ice the body has no solid shape, so only a block on the rope needs simulating.
    _rb->SetKinematic(state != NpcState::Roped);
    if (state != NpcState::Roped) return Untie();

    _ropeRenderer->Owner().SetActive(true);
    _ropeEffects->InitEffects();
    ShowJoint(Record()->ActiveJointIndex);
    if (!_character) _character = SceneObject::FindWithTag(NpcBehaviour::CharacterTag);
}

void NpcFrozenBehaviour::ShowJoint(int index) {
    _activeJoint = _joints[std::clamp(index, 0, static_cast<int>(_joints.size()) - 1)];
    _activeJoint->Owner().SetActive(true);
}

void NpcFrozenBehaviour::SetFrost(float frost) {
    _view->Renderer()->SetFrost(frost);
    _view->Renderer()->SetEmission(Lerp(Color::Black, _frozenGlow, frost));
}

void NpcFrozenBehaviour::Untie() {
    EndSlip();
    _way.clear();
    if (_activeJoint) _activeJoint->Owner().SetActive(false);
    _ropeEffects->ResetRope();
    _ropeRenderer->Owner().SetActive(false);
    _activeJoint = nullptr;
    _character = nullptr;
    _movingProperty.SetValue(false);
}

bool NpcFrozenBehaviour::Sees(const SceneObject& character) const {
    const Vector3 lift = Vector3::Up * SightHeight;
    const Vector3 way = character.Position() - Owner().Position();
    return !Physics::Raycast(Owner().Position() + lift, way + lift, way.Magnitude(), LayerMask::Of({"Default"}),
                             TriggerQuery::Ignore);
}

void NpcFrozenBehaviour::AttachRopeToCharacter(const Ref<SceneObject>& character) {
    if (OrBlank(Record()).State != NpcState::Frozen || !Sees(*character)) return;
    const List<Collectable> price = NpcEntryOf(*Params().Current<ParamsWrapper>(), _type).RequiredCollectables;
    if (!CompositeCollectable{InventorySafe(*State(), InventoryType::Character)}.Enough(price)) return;

    _character = character;
    const Ref<RigidBody> nearest = MinBy(_joints, [&](const Ref<RigidBody>& joint) {
        return (joint->Owner().Position() - character->Position()).SqrMagnitude();
    });
    ChangeRecord([&](Npc& record) {
        record.State = NpcState::Roped;
        record.ActiveJointIndex = IndexOf(_joints, nearest);
    });
    Dispatch(InventoryUpdated{InventoryType::Character, UpdateType::Remove, ResourceSourceType::Npc, price});
    _audioService->PlayTrack(AudioTrackType::RopeConnected, Owner());
    _tutorialService->EventAsync(TutorialStepType::TakeIceCube).Forget();
}

void NpcFrozenBehaviour::FixedUpdate() {
    if (!IsOnRope()) return;
    _movingProperty.SetValue(_rb->Velocity().SqrMagnitude() > MovingSqrSpeed);
    if (_movingProperty.Value() && !_audioService->Active(AudioTrackType::RopeMoving)) {
        _audioService->PlayTrackLooped(AudioTrackType::RopeMoving, Owner());
    }
    Pull();
}

// Beyond its length the rope pulls as hard as ever, but along the way that the block can take to the character,
// round what the character went round.
void NpcFrozenBehaviour::Pull() {
    const Vector3 hand = _character->Position();
    const Vector3 knot = _activeJoint->Owner().Position();
    if (_stepsToWay-- <= 0) {
        _stepsToWay = StepsBetweenWays;
        _way = WayRound(Owner().Position(), hand);
    }
    const Vector3 rope = hand - knot;
    _ropeEffects->UpdateRopeTension(rope.SqrMagnitude());
    const float stretch = rope.Magnitude() - _ropeDistance;
    const Vector3 along = _way.empty() ? rope.Normalized() : (_way.front() - knot).WithY(0).Normalized();
    if (stretch > 0) _activeJoint->AddForce(along * (stretch * _followSpeed));
    Unsnag(stretch);
}

// Between trunks that only the character fits through, a block pulled hard that does not move slips through
// narrower for a while.
void NpcFrozenBehaviour::Unsnag(float stretch) {
    const auto solid = _iceCollider.As<CapsuleCollider>();
    if (!solid) return;
    const bool isHeld = stretch > SnagStretch && _rb->Velocity().SqrMagnitude() < MovingSqrSpeed;
    _heldSteps = isHeld ? _heldSteps + 1 : 0;
    if (_heldSteps > SnagSteps && !_isSlipping) {
        _isSlipping = true;
        _fullRadius = solid->Radius();
        solid->SetRadius(_fullRadius * SlipShare);
    } else if (_isSlipping && !isHeld && IsClearAtFullSize()) {
        _isSlipping = false;
        solid->SetRadius(_fullRadius);
    }
}

bool NpcFrozenBehaviour::IsClearAtFullSize() const {
    const auto solid = _iceCollider.As<CapsuleCollider>();
    const Vector3 middle = _iceCollider->Owner().TransformPoint(solid->Center());
    const auto touched = Physics::OverlapSphere(middle, _fullRadius, LayerMask::All(), TriggerQuery::Ignore);
    return std::ranges::all_of(touched, [&](const Ref<Collider>& other) {
        return other == _iceCollider || other->Owner().Tag() == NpcBehaviour::CharacterTag ||
               other->Owner().IsChildOf(Owner()) || IsGround(*other, middle);
    });
}

void NpcFrozenBehaviour::EndSlip() {
    if (!std::exchange(_isSlipping, false)) return;
    if (const auto solid = _iceCollider.As<CapsuleCollider>()) solid->SetRadius(_fullRadius);
}

void NpcFrozenBehaviour::UpdatePosition(bool isMoving) {
    if (isMoving) {
        _dragVfx->Play();
        _tutorialService->EventAsync(TutorialStepType::MovedIceCube).Forget();
    } else {
        _dragVfx->Stop();
        _audioService->StopTrack(AudioTrackType::RopeMoving);
        ChangeRecord([this](Npc& record) { StorePose(record); });
    }
}

void NpcFrozenBehaviour::LateUpdate() {
    if (!IsOnRope()) return;
    const Vector3 lift = Vector3::Up * _ropeYOffset;
    const Vector3 hand = _character->Position() + lift;
    const Vector3 knot = _activeJoint->Owner().Position() + lift;
    if (!_way.empty()) {
        // Taut round the bends.
        std::vector<Vector3> points{hand};
        for (auto bend = _way.rbegin(); bend != _way.rend(); ++bend) points.push_back(bend->WithY(knot.Y));
        points.push_back(knot);
        return _ropeRenderer->SetPoints(points);
    }
    // A rope that falls slack drops quickly at first, and never quite to the ground.
    const float slack = Clamp01(1 - Distance(hand, knot) / _ropeDistance);
    _ropeRenderer->SetPoints(RopePoints(hand, knot, std::sqrt(slack) * _ropeYOffset));
}

Task<> NpcFrozenBehaviour::Deliver(Ref<SceneObject> fire) {
    if (std::exchange(_isDelivering, true)) co_return;
    const Finally unlock([this] { _isDelivering = false; });

    // From here the tween moves the block, not the rope.
    _rb->SetKinematic(true);
    const Vector3 flames = fire->Position();
    const Vector3 place = flames - (flames - Owner().Position()).Normalized() * BonfireDistance;
    co_await AsTask(Tweens::Move(Owner(), place, BonfireMoveDuration).SetEase(Ease::OutSine));
    Untie();
    co_await AsTask(Tweens::LookAtLevel(Owner(), flames, BonfireRotateDuration));

    ChangeRecord([this](Npc& record) {
        record.State = NpcState::Delivered;
        StorePose(record);
    });
    (State()->Type == WorldType::Default ? Unfreeze() : UnfreezeFromTemporaryWorld()).Forget();
}

// One who found no room by the fire thaws as soon as it is lit or has grown.
void NpcFrozenBehaviour::OnBonfireUpdated() {
    if (OrBlank(Record()).State == NpcState::Delivered) Unfreeze().Forget();
}

Task<> NpcFrozenBehaviour::Unfreeze() {
    const auto params = Params().Current<ParamsWrapper>();
    if (_isThawing || !IsBonfireBurning(*State()) || !BonfireHasRoom(*State(), *params)) co_return;
    _isThawing = true;
    const Finally unlock([this] { _isThawing = false; });

    co_await MeltAsync();
    co_await Ads().InterstitialAsync(InterstitialCompleteResque{});
    PlayThanks();
    ChangeRecord([&](Npc& record) {
        record.State = ShouldHideNpc(*State(), *params, _type) ? NpcState::Hidden : NpcState::Idle;
    });
}

Task<> NpcFrozenBehaviour::UnfreezeFromTemporaryWorld() {
    _isThawing = true;
    const Finally unlock([this] { _isThawing = false; });

    co_await MeltAsync();
    PlayThanks();
    ChangeRecord([](Npc& record) { SendAway(record, ExpeditionEscapeId); });
}

Task<> NpcFrozenBehaviour::MeltAsync() {
    _audioService->PlayTrack(AudioTrackType::Unfreeze, Owner());
    co_await UnfreezeAnimation();
    if (const auto bubbles = Owner().GetComponent<NpcUiBehaviour>()) bubbles->ShowSmile();
}

// The block sinks for two seconds and dwindles in the second of them. The frost on the body fades afterwards.
Task<> NpcFrozenBehaviour::UnfreezeAnimation() {
    _waterSplash->Play();
    _iceCubeSteam->Play();
    Tweens::NewSequence(this)
        .Append(Tweens::Scale(_iceModel, Axis::Y, 0, FxDuration).SetEase(Ease::InOutCubic))
        .AppendCallback([this] { _iceModel->SetActive(false); })
        .Append(Tweens::Value(this, 1.f, 0.f, GlowFadeDuration, [this](float frost) {
                    SetFrost(frost);
                }).SetEase(Ease::InOutCubic));

    co_await Delay(WaterFadeDuration, DestroyToken());
    for (const Axis axis : {Axis::X, Axis::Z})
        Tweens::Scale(_iceModel, axis, 0, WaterFadeDuration).SetEase(Ease::InOutCubic);
    co_await Delay(WaterFadeDuration, DestroyToken());
    _waterSplash->Stop();
    _iceCubeSteam->Stop();
}

void NpcFrozenBehaviour::PlayThanks() {
    _audioService->PlayTrack(_audioService->InGameAudioConfig().World().GetRandomTrack(_view->ResqueAudioType()),
                             Owner());
}

}  // namespace Borea
