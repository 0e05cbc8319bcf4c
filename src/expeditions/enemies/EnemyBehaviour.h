#pragma once

#include <optional>
#include <string>

#include "base/Subject.h"
#include "character/sensing/Targets.h"
#include "engine/tween/Tween.h"
#include "model/enemies/EnemyEntry.h"
#include "objects/RenderableBehaviour.h"
#include "world/store/StoreBehaviour.h"

namespace Engine {
class BoxCollider;
class ParticleSystem;
}  // namespace Engine

namespace Borea {

class DamageViewBehaviour;
class EnemyAnimationBehaviour;
class EnemyFxBehaviour;
class EnemyMovementBehaviour;
class EnemyPhysicsBehaviour;

/// An enemy in the scene. It mirrors its record and reacts to each change of it: it shows hits, staggers, and walks,
/// chases, flees or dies. It changes the world only through its own state and stagger actions; the character's bow
/// does the damage. It never hurts the character.
class EnemyBehaviour : public RenderableBehaviour<StoreBehaviour, ObjectType::Enemy, IEnemyTarget> {
public:
    /// Seconds from the death until the object is gone.
    static constexpr double DestroyDelay = 1;

    void Describe(Fields& field) override;

    using StoreBehaviour::Initialize;
    /// Called by its area, with the area's box, in which it walks and flees.
    void Initialize(WorldStore store, const Shared<Enemy>& enemy, int index, Ref<Engine::BoxCollider> area);

    std::string Id() const override { return _id; }
    std::string TypeId() const override { return _typeId; }
    EnemyType Type() const { return _type; }
    /// Emits once, when it dies of damage; not when its record goes with its area.
    Observable<> KillListener() const override { return _onKillSubject; }
    bool IsDead() const { return _isDeath; }

    /// The health bar, in red, while the character has it in its bow's reach.
    void SetTarget(bool isTarget) override;
    /// The ring under the one being aimed at.
    void SetNear(bool isActive) override;
    void SetAvailable(bool isAvailable);

    /// Metres: where the damage numbers appear.
    virtual float Height() const = 0;
    /// Metres a second.
    virtual float WalkSpeed() const = 0;
    virtual float RunSpeed() const = 0;

protected:
    void OnInitialized() override;

private:
    void LateUpdate() override;
    void OnDestroy() override;

    Shared<EnemyEntry> Kind() const;
    /// Cancels the running activity and gives the token of the one that replaces it.
    CancellationToken RestartActivity();
    Ref<SceneObject> Character();
    Vector3 ClosestInArea(Vector3 point) const;
    Vector3 RandomPointInArea() const;

    /// With no record, looks it up again; a record that is gone is a death without a kill.
    Task<> OnRecordChanged(Shared<Enemy> record);
    void EnemyHitImpl(int health, const Shared<Enemy>& record);
    Task<> IdleImpl();
    Task<> AttackImpl();
    Task<> EscapeImpl();
    void OnDetect();
    void DeathImpl(bool isKill);

    std::string _id;
    std::string _typeId;
    EnemyType _type = EnemyType::Wolf;
    Ref<SceneObject> _root;
    Ref<Collider> _collider;
    Ref<Engine::ParticleSystem> _vfx;
    Ref<SceneObject> _selectorRoot;
    Ref<SceneObject> _selector;
    Ref<DamageViewBehaviour> _damage;
    Ref<EnemyMovementBehaviour> _movement;
    Ref<EnemyAnimationBehaviour> _animation;
    Ref<EnemyPhysicsBehaviour> _physics;
    Ref<EnemyFxBehaviour> _fxBehaviour;

    /// Whether the last idle step walked; empty before the first.
    std::optional<bool> _isWalk;
    bool _isDeath = false;
    bool _isDestroyed = false;
    /// A pending stagger and its seconds.
    std::optional<float> _poise;
    int _index = 0;
    int _latestHealth = 0;
    Ref<Engine::BoxCollider> _area;
    Tween _sizeTweener;
    Tween _spin;
    Ref<SceneObject> _character;
    CancellationSource _source;
    ReactiveProperty<Shared<Enemy>> _enemyProperty;
    Subject<> _onKillSubject;
};

}  // namespace Borea
