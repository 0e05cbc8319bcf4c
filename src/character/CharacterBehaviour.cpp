/*
 * Wires the character's parts together and keeps it in step with the world, the joystick and the
 * boosters. OnInjectComplete subscribes to what the parts and the booster service report;
 * OnInitialized hands the parts their store, places the character and starts watching the world's
 * state. From then on the streams drive the handlers, while each physics step passes the joystick
 * to the movement part. The flag _busy is shared by these paths: while the character drinks or
 * climbs, joystick input and new targets are held off.
 */
#include "character/CharacterBehaviour.h"

#include "base/Sequences.h"
#include "character/CharacterAnimationBehaviour.h"
#include "character/CharacterRules.h"
#include "character/carrying/CharacterAufeisBehaviour.h"
#include "character/carrying/CharacterCollectablesBehaviour.h"
#include "character/carrying/CharacterResourcesBehaviour.h"
#include "character/movement/CharacterClimbingBehaviour.h"
#include "character/movement/CharacterMovementBehaviour.h"
#include "character/movement/CharacterNavigationBehaviour.h"
#include "character/sensing/CharacterPhysicsBehaviour.h"
#include "character/tools/CharacterBowBehaviour.h"
#include "character/tools/CharacterDigShovelBehaviour.h"
#include "character/tools/CharacterLampBehaviour.h"
#include "character/tools/CharacterPickaxeBehaviour.h"
#include "character/tools/CharacterShovelBehaviour.h"
#include "character/tools/CharacterSickleBehaviour.h"
#include "character/views/CharacterHintsBehaviour.h"
#include "character/views/CharacterUiBehaviour.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/widgets/Joystick.h"
#include "framework/analytics/ITutorialService.h"
#include "framework/audio/IMultiChannelAudioService.h"
#include "model/actions/Actions.h"
#include "model/world/World.h"
#include "objects/ice/AufeisHurdleBehaviour.h"
#include "presentation/render/IRenderObject.h"
#include "world/boosters/IBoosterService.h"

namespace Borea {
namespace {

using Self = CharacterBehaviour;

constexpr float FreezingShowDuration = 1.5f;
constexpr float FreezingHideDuration = 0.5f;

// With several roped settlers the first in the world's list is taken; with none the result is
// null, which OnRopedChanged reads as nobody being led.
Shared<Npc> RopedSettler(const World& world) {
    return FirstOrDefault(world.Npc, Where(&Npc::State, NpcState::Roped));
}

TransportType TransportOf(const World& world) {
    // A world without a character counts as having no transport, so OnTransportChanged keeps the
    // object active.
    return world.Character ? world.Character->Transport : TransportType::None;
}

}  // namespace

void CharacterBehaviour::Describe(Fields& field) {
    field.Optional("joystick", _joystick);
    field("animation", _animation);
    field("movement", _movement);
    field("physics", _physics);
    field("collectables", _collectables);
    field("resources", _resources);
    field("hints", _hints);
    field("ui", _characterUi);
    field("navigation", _navigation);
    field("aufeis", _aufeis);
    field("climbing", _climbing);
    field("shovel", _shovel);
    field("pickaxe", _pickaxe);
    field("sickle", _sickle);
    field("bow", _bow);
    field("lamp", _lamp);
    field("digShovel", _digShovel);
    field("renderer", _renderer);
    field("fullFrost", _fullFrost);
    field("boosterVfx", _boosterVfx);
    field.Inject("_audioService", _audioService);
    field.Inject("_tutorialService", _tutorialService);
    field.Inject("_boosterService", _boosterService);
}

Observable<SinkContact> CharacterBehaviour::SinkListener() const {
    return _physics->SinkListener();
}

Observable<bool> CharacterBehaviour::NearBonfireListener() const {
    return _physics->NearBonfire();
}

// Subscriptions are tied to this object. The last three react to the class's own properties, so
// other methods trigger the drink or a turn just by setting a value.
void CharacterBehaviour::OnInjectComplete() {
    _audioService->SetAudioListenerFollowTarget(Owner());
    _movement->WalkingListener().Subscribe(this, &Self::OnWalkingChanged);
    WireAnimation();
    WireSensing();
    _climbing->ActionListener().Subscribe(this, &Self::OnLadderClimb);
    _boosterService->UpdatedListener().Subscribe(this, &Self::AbilityUpdated);
    _potionActive.Subscribe(this, &Self::AbilityChanged);
    _currentHurdles.Subscribe(this, [this] { LookAtToHurdle(LookAtDuration); });
    _nearEnemy.Subscribe(this, &Self::RenderNearEnemy);
}

// Blows, shots and digs take effect on the events of the clips and not when the activity starts,
// so the result lands with the visible movement.
void CharacterBehaviour::WireAnimation() {
    _animation->PickingListener().Subscribe(this, &Self::OnHurdleHit);
    _animation->PickingBlockedListener().Subscribe(this, &Self::OnHurdleHitBlocked);
    _animation->StartShootListener().Subscribe(this, &Self::OnStartShoot);
    _animation->ShootListener().Subscribe(this, &Self::OnEnemyShoot);
    _animation->DigListener().Subscribe(this, &Self::OnHoleDig);
}

void CharacterBehaviour::WireSensing() {
    _physics->DefaultListener().Subscribe(this, &Self::OnDefaultHandler);
    _physics->ObstaclesListener().Subscribe(this, &Self::OnObstaclesTriggered);
    // Shares the start of shovelling with OnObstaclesTriggered but reports no tutorial step; the
    // lambda drops the bool result.
    _physics->AufeisesListener().Subscribe(this, [this] { TryStartShoveling(); });
    _physics->HurdlesListener().Subscribe(this, &Self::OnHurdlesTriggered);
    _physics->EnemiesListener().Subscribe(this, &Self::OnEnemiesTriggered);
    _physics->HolesListener().Subscribe(this, &Self::OnHolesTriggered);

    _physics->ToolListener().Subscribe(this, &Self::OnToolTriggered);
    _physics->CollectableListener().Subscribe(this, &Self::OnCollectableTriggered);
    _physics->AufeisHurdleListener().Subscribe(
        this, [this](const Ref<AufeisHurdleBehaviour>& block) { return _aufeis->Increase(block->Owner()); });
    _physics->LadderListener().Subscribe(this,
                                         [this](const Ref<LadderBehaviour>& ladder) { _climbing->Initialize(ladder); });
    _physics->ShovelEffectListener().Subscribe(this, [this](const std::vector<Vector3>& points) {
        // The points are drawn while the character walks; standing in the snow with the shovel out
        // adds no effect.
        if (_movement->Walking()) _shovel->RenderEffect(points);
    });
}

// Gives the parts this character's store before anything is dispatched, then applies the saved
// place and attaches the observers last. A part that reads the state has to be in this list or be
// initialized elsewhere.
void CharacterBehaviour::OnInitialized() {
    const std::initializer_list<Ref<StoreBehaviour>> parts{_characterUi, _physics, _resources, _collectables,
                                                           _navigation,  _aufeis,  _pickaxe,   _bow};
    for (const Ref<StoreBehaviour>& part : parts) part->Initialize(AsStore());

    RenderLamp();
    // Without a saved record the character stays where the scene put it.
    if (const Shared<Character> character = State()->Character) {
        Owner().SetPosition(AsVector3(character->Position));
        Owner().SetRotation(AsQuaternion(character->Rotation));
    }
    // Transport and camera are reset before TransportOf is observed, so its subscriber is attached
    // after the reset has been dispatched.
    Dispatch(CharacterTransportUpdated{TransportType::None});
    Dispatch(CharacterCameraUpdated{CharacterCameraType::Base});

    Observe(&RopedSettler).Subscribe(this, &Self::OnRopedChanged);
    Observe(&TransportOf).Subscribe(this, &Self::OnTransportChanged);
    _physics->NearBonfire().Subscribe(this, &Self::NearBonfireChanged);
}

void CharacterBehaviour::RenderLamp() {
    const Shared<Expedition> expedition = State()->Expedition;
    // Dark means an expedition in the mines; having no expedition counts as light. The pose and
    // the lamp are set from the same value so that they agree.
    const bool isDark = expedition && expedition->Locality == LocalityType::Mines;
    _animation->SetLamp(isDark);
    _lamp->SetActive(isDark);
}

void CharacterBehaviour::OnJoystickUpdated() {
    const Shared<World> world = State();
    // Nothing is passed on while the character is busy, missing from the world or riding a
    // transport, so no new direction reaches the movement part then.
    if (_busy || !world->Character || world->Character->Transport != TransportType::None) return;

    // In Varada the locality decides the pace and overrides the one that EnterState chose for the
    // activity.
    const MovementType type = world->Locality == LocalityType::Varada ? MovementType::Varada : _currentMovementType;
    // Without a roped settler the zero vector is passed in place of a position.
    _movement->SetValues(_joystick->Direction(), type, _ropedSettler ? _ropedSettler->Position() : Vector3::Zero);
}

// Runs on both edges of walking. Either one ends digging; starting reports the tutorial step, and
// stopping turns to the near enemy and stores the position. The world thus learns of the position
// once per stop, not on each frame.
void CharacterBehaviour::OnWalkingChanged(bool walking) {
    _shovel->SetWalking(walking);
    _animation->SetRunActive(walking);
    StopDigging();
    if (walking) return Report(TutorialStepType::FirstMove);

    LookAtToEnemy(LookAtDuration);
    // The rotation is read right away, without waiting for the turn begun above.
    Dispatch(PositionUpdated{AsPoint3(Owner().Position()), AsQuat(Owner().Rotation())});
}

void CharacterBehaviour::OnRopedChanged(const Shared<Npc>& record) {
    // Cleared first, so that a settler who was let go is not followed any further when there is no
    // new record.
    _ropedSettler = nullptr;
    if (!record) return;
    _ropedSettler = FirstOrDefault(SceneObject::FindAllWithTag("Npc"), [&](const Ref<SceneObject>& settler) {
        // The record is matched to the scene by id: the first object tagged Npc with a render
        // component of that id is taken, and if there is none the reference stays null.
        return Any(settler->GetComponents<IRenderObject>(), Where(&IRenderObject::Id, record->Id));
    });
}

void CharacterBehaviour::OnTransportChanged(TransportType type) {
    // Any transport hides the whole character object; returning to None shows it again.
    Owner().SetActive(type == TransportType::None);
    Dispatch(TriggerCompleted{NameOf(type)});
}

void CharacterBehaviour::NearBonfireChanged(bool isNear) {
    // Away from home the frost is left as it is.
    if (!CharacterRules::IsAtHome(*State())) return;
    // The blends are keyed by the renderer. Ending the running one keeps two of them from writing
    // the frost in turns when the character crosses the edge of the warmth quickly.
    Tweens::Kill(_renderer);
    // Starts from the present frost, so an interrupted blend does not jump. With a full frost of
    // 1, leaving the fire at 0 rises to 1 in 1.5 s; coming back at 0.4 falls to 0 in 0.5 s, as the
    // duration does not depend on the distance left.
    Tweens::Value(_renderer, _renderer->Frost(), isNear ? 0 : _fullFrost,
                  isNear ? FreezingHideDuration : FreezingShowDuration,
                  [renderer = _renderer](float frost) { renderer->SetFrost(frost); })
        .SetEase(Ease::InQuart);
}

// The powerful booster shows its effect straight away, while speed goes through _potionActive,
// whose subscriber AbilityChanged plays the drink first.
void CharacterBehaviour::AbilityUpdated(BoosterType type) {
    if (type == BoosterType::Powerful && _boosterService->Active(type)) _boosterVfx->Play();
    if (type == BoosterType::Speed) _potionActive.SetValue(_boosterService->Active(type));
}

Task<> CharacterBehaviour::AbilityChanged(bool isPotionActive) {
    // The end of the potion needs no animation, so just the switch to active goes on.
    if (!isPotionActive) co_return;
    // Held for the 0.9 s of the drink, so that neither the joystick nor a target breaks into it;
    // the effect follows when the drink is over.
    _busy = true;
    co_await _animation->PlayDrinkAsync();
    _boosterVfx->Play();
    _busy = false;
}

void CharacterBehaviour::Report(TutorialStepType step) {
    // The event is sent without waiting for it, so the caller goes on at once.
    _tutorialService->EventAsync(step).Forget();
}

}  // namespace Borea
