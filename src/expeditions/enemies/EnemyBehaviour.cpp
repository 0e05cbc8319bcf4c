/*
 * Plays one enemy record as a wolf in the scene. Changes of the record arrive in OnRecordChanged,
 * which shows a change of health, waits out a stagger and then starts the activity for the
 * record's state. Attack and escape end by dispatching Idle, and an idle step ends by calling
 * OnRecordChanged again, which keeps the wolf busy. The activities share one cancellation source:
 * starting one cancels the last, so each checks its token after a wait before it changes anything.
 */
#include "expeditions/enemies/EnemyBehaviour.h"

#include "base/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Waits.h"
#include "engine/tween/Tweens.h"
#include "expeditions/enemies/EnemyAnimationBehaviour.h"
#include "expeditions/enemies/EnemyFxBehaviour.h"
#include "expeditions/enemies/EnemyMovementBehaviour.h"
#include "expeditions/enemies/EnemyPhysicsBehaviour.h"
#include "expeditions/enemies/EnemyRules.h"
#include "framework/haptics/IHapticService.h"
#include "framework/params/IParamsService.h"
#include "model/actions/ExpeditionActions.h"
#include "model/common/RecordChanges.h"
#include "model/params/ParamsWrapper.h"
#include "objects/Tags.h"
#include "presentation/haptics/GameHapticClips.h"
#include "ui/damage/DamageViewBehaviour.h"

namespace Borea {
namespace {

constexpr float SelectorDuration = 0.25f;
/// The ring turns a quarter in this many seconds, again and again.
constexpr float SpinDuration = 1;
// A standing step lasts a random time between these two, in seconds.
constexpr double MinWait = 1;
constexpr double MaxWait = 5;

}  // namespace

void EnemyBehaviour::Describe(Fields& field) {
    field("type", _type);
    field("root", _root);
    field("collider", _collider);
    field("vfx", _vfx);
    field("selectorRoot", _selectorRoot);
    field("selector", _selector);
    field("damage", _damage);
    field("movement", _movement);
    field("animation", _animation);
    field("physics", _physics);
    field("fx", _fxBehaviour);
}

void EnemyBehaviour::Initialize(WorldStore store, const Shared<Enemy>& enemy, int index,
                                Ref<Engine::BoxCollider> area) {
    _id = enemy->Id;
    _typeId = enemy->TypeId;
    _index = index;
    _area = std::move(area);
    // Comes last, because OnInitialized finds the record by _id and passes _index on to the
    // movement.
    Initialize(std::move(store));
}

void EnemyBehaviour::OnInitialized() {
    _isDeath = false;
    _isDestroyed = false;
    _damage->Initialize(AsStore());
    _movement->Initialize(AsStore(), _index);
    _fxBehaviour->Initialize(AsStore());

    const Shared<Enemy> record = State()->FindEnemy(_id);
    // Starts from the record's health, so that the first record to arrive is not taken for a hit.
    _latestHealth = record ? record->Health : 0;
    Subscribe(this, [this](const Shared<World>& world) { _enemyProperty.SetValue(world->FindEnemy(_id)); });
    _enemyProperty.Subscribe(this, &EnemyBehaviour::OnRecordChanged);
    _physics->DetectListener().Subscribe(this, &EnemyBehaviour::OnDetect);

    // The ring starts at no size and stays unseen until SetNear grows it.
    _selector->SetLocalScale(Vector3::Zero);
    // Restart jumps back after each quarter turn, so the spin looks unbroken only with a ring that
    // repeats every 90 degrees.
    _spin = Tweens::LocalRotate(_selector, Vector3{0, 90, 0}, SpinDuration)
                .SetEase(Ease::Linear)
                .SetLoops(EndlessLoops, LoopType::Restart);

    _vfx->Play();
    SetAvailable(true);
    SetTarget(false);
    IdleImpl().Forget();
}

void EnemyBehaviour::LateUpdate() {
    // The ring lies flat, however the wolf turns.
    _selectorRoot->SetRotation(Quaternion::Identity);
}

void EnemyBehaviour::OnDestroy() {
    _sizeTweener.Kill();
    _spin.Kill();
    _source.Cancel();
    // IdleImpl checks this flag, so a step that comes late does not start on a destroyed wolf.
    _isDestroyed = true;
}

// Looked up anew on each call, so it follows the current parameters. It is null when the type has
// no entry, which callers must handle.
Shared<EnemyEntry> EnemyBehaviour::Kind() const {
    return EnemyRules::FindKind(OrBlank(Params().Current<ParamsWrapper>()->Enemies), _type);
}

CancellationToken EnemyBehaviour::RestartActivity() {
    return _source.Restart();
}

Ref<SceneObject> EnemyBehaviour::Character() {
    // The search by tag is repeated on each call until it finds a character, which is then kept.
    if (!_character) _character = SceneObject::FindWithTag(std::string{ObjectTags::Character});
    return _character;
}

Vector3 EnemyBehaviour::ClosestInArea(Vector3 point) const {
    return _area ? _area->ClosestPoint(point) : point;
}

Vector3 EnemyBehaviour::RandomPointInArea() const {
    const Bounds bounds = _area ? _area->Bounds().value_or(Bounds{}) : Bounds{};
    const Vector3 point{SharedRandom::Range(bounds.Min.X, bounds.Max.X), 0,
                        SharedRandom::Range(bounds.Min.Z, bounds.Max.Z)};
    return ClosestInArea(point);
}

void EnemyBehaviour::SetTarget(bool isTarget) {
    if (!isTarget) return _damage->HideHealth();
    const Shared<EnemyEntry> kind = Kind();
    // A missing kind or a health of 0 counts as 1, to avoid a division by zero. With 30 left of
    // 120 the bar shows 0.25.
    const int full = kind && kind->Health > 0 ? kind->Health : 1;
    _damage->RenderHealth(static_cast<float>(_latestHealth) / static_cast<float>(full), HealthViewColor::Red);
}

void EnemyBehaviour::SetNear(bool isActive) {
    // The old tween must end first, or two of them would pull the same scale in different
    // directions when the aim changes quickly.
    _sizeTweener.Kill();
    _sizeTweener = Tweens::Scale(_selector, isActive ? 1.f : 0.f, SelectorDuration)
                       .SetEase(isActive ? Ease::OutBack : Ease::InBack);
}

void EnemyBehaviour::SetAvailable(bool isAvailable) {
    _root->SetActive(isAvailable);
    _collider->SetEnabled(isAvailable);
}

// The record is taken by value, because the coroutine still needs it after the stagger's wait.
Task<> EnemyBehaviour::OnRecordChanged(Shared<Enemy> record) {
    if (!record) record = State()->FindEnemy(_id);
    if (!record) {
        DeathImpl(false);
        co_return;
    }
    if (record->Health != _latestHealth) {
        // This may leave a stagger in _poise. The exchange below takes it out, so that one stagger
        // is waited for once.
        EnemyHitImpl(record->Health, record);
        if (const std::optional<float> seconds = std::exchange(_poise, std::nullopt)) {
            // Leaving Attack or Escape here matters: AttackImpl and EscapeImpl return at once if
            // the movement is already in their state, and the wolf would not resume after the
            // stagger.
            _movement->SetState(EnemyState::Idle);
            const CancellationToken token = RestartActivity();
            // A cancelled wait means that something newer has taken over, and this older record
            // must not start an activity.
            if (co_await Delay(*seconds, token).Settled()) co_return;
        }
    }
    switch (record->State) {
        case EnemyState::Attack: AttackImpl().Forget(); break;
        case EnemyState::Escape: EscapeImpl().Forget(); break;
        case EnemyState::Death: DeathImpl(true); break;
        default: IdleImpl().Forget(); break;
    }
}

void EnemyBehaviour::EnemyHitImpl(int health, const Shared<Enemy>& record) {
    const Shared<EnemyEntry> kind = Kind();
    if (!kind) throw ContentError("the configuration has no enemy of the type " + NameOf(_type));
    const int full = kind->Health > 0 ? kind->Health : 1;
    // The number shown is drawn from the configuration; it is not the health that was lost.
    const int shown = OrBlank(kind->RenderDamage).Random();

    _damage->RenderHealth(static_cast<float>(health) / static_cast<float>(full), HealthViewColor::Red);
    _damage->RenderDamage(shown, Owner().Position().Y + Height(), ToolType::Bow);
    Haptic().Accumulate(Share(HitClip{"hit-default", 0}));
    _fxBehaviour->PlayHitAudio();
    // Must be set before the dispatch below: the changed record comes back through
    // OnRecordChanged, which would otherwise see the same hit again.
    _latestHealth = health;

    const int index = record ? record->PoiseIndex : 0;
    if (const std::optional<int> armed = EnemyRules::PoiseToArm(*kind, index, health)) {
        _poise = (*std::next(kind->Poises()->begin(), *armed)).Seconds;
        _animation->RenderHit();
        // Stores the index after the armed one, so that each stagger is used once: arming 0 writes
        // 1.
        Dispatch(EnemyPoiseUpdated{_id, *armed + 1});
    }
}

Task<> EnemyBehaviour::IdleImpl() {
    if (_isDestroyed || _isDeath) co_return;
    // The first step is an even draw; after that walking and standing take turns.
    const bool walks = _isWalk ? !*_isWalk : SharedRandom::Range(0, 2) == 0;
    _isWalk = walks;
    _animation->SetAngry(false);
    _movement->SetState(EnemyState::Idle);

    const CancellationToken token = RestartActivity();
    if (walks) {
        // A cancelled walk returns like a finished one, which is why the token is checked again at
        // the end.
        co_await _movement->MoveToAsync(RandomPointInArea(), token);
    } else if (co_await Delay(SharedRandom::Range(static_cast<float>(MinWait), static_cast<float>(MaxWait)), token)
                   .Settled()) {
        co_return;
    }
    // Each step starts the next on its own, so that a long walk holds no chain of waits.
    if (!token.IsCancellationRequested()) OnRecordChanged(nullptr).Forget();
}

Task<> EnemyBehaviour::AttackImpl() {
    const Ref<SceneObject> character = Character();
    // Tested before RestartActivity, so that a record change during a chase, such as a hit without
    // a stagger, does not cancel and restart it.
    if (_movement->MovementState() == EnemyState::Attack) co_return;
    const Shared<EnemyEntry> kind = Kind();
    const float seconds = kind ? kind->Attack().Seconds : 0;
    const CancellationToken token = RestartActivity();
    _animation->SetAngry(true);
    _movement->SetState(EnemyState::Attack);

    if (character) co_await _movement->ChaseToAsync(character, seconds, token);
    // Only a chase that ran its course asks for Idle; a cancelled one leaves the state to its
    // successor. Without a character this comes at once.
    if (!token.IsCancellationRequested()) Dispatch(EnemyStateUpdated{_id, EnemyState::Idle});
}

Task<> EnemyBehaviour::EscapeImpl() {
    const Ref<SceneObject> character = Character();
    if (_movement->MovementState() == EnemyState::Escape) co_return;
    const CancellationToken token = RestartActivity();
    _animation->SetAngry(true);
    _movement->SetState(EnemyState::Escape);

    const Shared<EnemyEntry> kind = Kind();
    const float distance = kind ? kind->Escape().Distance : 0;
    const Bounds bounds = _area ? _area->Bounds().value_or(Bounds{}) : Bounds{};
    const Vector3 self = Owner().Position();
    // With no character the wolf's own position stands in, which FleeCoordinate treats as a flight
    // toward the lower bound.
    const Vector3 from = character ? character->Position() : self;
    // Each axis is worked out alone with its own random value, so the wolf does not run along a
    // fixed line.
    const float x =
        EnemyRules::FleeCoordinate(self.X, from.X, distance, bounds.Min.X, bounds.Max.X, SharedRandom::Value());
    const float z =
        EnemyRules::FleeCoordinate(self.Z, from.Z, distance, bounds.Min.Z, bounds.Max.Z, SharedRandom::Value());

    co_await _movement->MoveToAsync(ClosestInArea({x, 0, z}), token);
    if (!token.IsCancellationRequested()) Dispatch(EnemyStateUpdated{_id, EnemyState::Idle});
}

void EnemyBehaviour::OnDetect() {
    const Shared<EnemyEntry> kind = Kind();
    if (!kind || _isDeath) return;
    const EnemyState state = EnemyRules::DetectedState(*kind, _latestHealth);
    // Only the world's state is changed here; the chase or flight starts when the record comes
    // back through OnRecordChanged.
    if (state != EnemyState::None) Dispatch(EnemyStateUpdated{_id, state});
}

void EnemyBehaviour::DeathImpl(bool isKill) {
    // A killed wolf may get here again when its record goes, and must not die twice.
    if (_isDeath) return;
    // Emitted while IsDead is still false. The area's handler dispatches, and the update that
    // follows drops dead wolves from its list; a wolf dropped that early would leave its record
    // uncarried, and Materialise would make another for it.
    if (isKill) _onKillSubject.OnNext();
    _isDeath = true;
    // Activities that are still waiting see a cancelled token and do not dispatch Idle for a dead
    // wolf.
    _source.Cancel();
    _vfx->Play();
    _fxBehaviour->PlayDeathAudio();
    SetAvailable(false);
    SetTarget(false);
    SetNear(false);
    // The body is already hidden; the object stays a little longer for the effect and the sound,
    // which is played on it.
    Owner().DestroyAfter(DestroyDelay);
}

}  // namespace Borea
