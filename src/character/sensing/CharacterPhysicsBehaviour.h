#pragma once

#include "base/Subject.h"
#include "character/sensing/SensedList.h"
#include "character/sensing/SinkContact.h"
#include "world/store/StoreBehaviour.h"

namespace Borea {

class AufeisBehaviour;
class AufeisHurdleBehaviour;
class CharacterMovementBehaviour;
class CollectableBehaviour;
class HurdleBehaviour;
class IEnemyTarget;
class IHoleTarget;
class LadderBehaviour;
class ObstacleBehaviour;
class SinkColliderBehaviour;
class ToolBehaviour;
struct Character;

/// Senses what is around the character. Every frame it reports the one group to work on, by this priority: enemies,
/// dig holes, hurdles, ice, snow, nothing.
class CharacterPhysicsBehaviour final : public StoreBehaviour {
public:
    void Describe(Fields& field) override;

    /// Also reports an empty list when the last one has left, and for a while after.
    Observable<List<Ref<IEnemyTarget>>> EnemiesListener() const { return _onEnemies; }
    Observable<List<Ref<IHoleTarget>>> HolesListener() const { return _onHoles; }
    Observable<List<Ref<HurdleBehaviour>>> HurdlesListener() const { return _onHurdles; }
    Observable<List<Ref<AufeisBehaviour>>> AufeisesListener() const { return _onAufeises; }
    Observable<List<Ref<ObstacleBehaviour>>> ObstaclesListener() const { return _onObstacles; }
    Observable<> DefaultListener() const { return _onDefault; }

    /// Where the shovel meets raised snow.
    Observable<std::vector<Vector3>> ShovelEffectListener() const { return _onShovelEffect; }
    /// Each block that is taken from an ice field in reach.
    Observable<Ref<AufeisHurdleBehaviour>> AufeisHurdleListener() const { return _onAufeisHurdle; }
    Observable<Ref<ToolBehaviour>> ToolListener() const { return _onTool; }
    Observable<Ref<CollectableBehaviour>> CollectableListener() const { return _onCollectable; }
    /// The ladder on entering its area, and none on leaving it.
    Observable<Ref<LadderBehaviour>> LadderListener() const { return _onLadder; }
    Observable<SinkContact> SinkListener() const { return _onSink; }
    /// Whether the bonfire was burning when the character came into its warmth.
    const ReactiveProperty<bool>& NearBonfire() const { return _nearBonfire; }

private:
    /// Keeps a group going for a while after its last contact.
    struct Linger {
        bool Active = false;
        float Delay = 0;

        void Restart() { *this = {.Active = true}; }
        /// Counts one frame, and tells whether it still lasts.
        bool Step(float duration);
    };

    void OnInjectComplete() override;
    void OnDisable() override;
    void Watch(const Ref<Collider>& area, void (CharacterPhysicsBehaviour::*onEnter)(SceneObject&),
               void (CharacterPhysicsBehaviour::*onExit)(SceneObject&));

    void StateUpdate();
    bool HasAnyEnemies(const Character& character) const;
    bool HasAnyHoles(const Character& character) const;
    bool HasAnyHurdles(const Character& character) const;
    bool HasAnyAufeises(const Character& character);
    /// Also presses the snow under the character and under its shovel.
    bool HasAnyObstacle(const Character& character);

    void OnBodyEnter(SceneObject& other);
    void OnBodyExit(SceneObject& other);
    Task<> EnterSinkAsync(Ref<SinkColliderBehaviour> collider);
    void OnSmallBodyEnter(SceneObject& other);
    void OnSmallBodyExit(SceneObject& other);
    void OnShovelAreaEnter(SceneObject& other);
    void OnShovelAreaExit(SceneObject& other);
    void OnShovelBigAreaEnter(SceneObject& other);
    void OnShovelBigAreaExit(SceneObject& other);
    void OnPickAreaEnter(SceneObject& other);
    void OnPickAreaExit(SceneObject& other);
    void OnBowAreaEnter(SceneObject& other);
    void OnBowAreaExit(SceneObject& other);
    void OnEnemyRemoved(const Ref<IEnemyTarget>& enemy);

    Ref<CharacterMovementBehaviour> _movementBehaviour;
    Ref<Collider> _characterCollider;
    Ref<Collider> _characterSmallCollider;
    Ref<Collider> _pickAreaCollider;
    Ref<Collider> _bowAreaCollider;
    Ref<Collider> _shovelAreaCollider;
    Ref<Collider> _shovelTargetCollider;
    Ref<Collider> _shovelBigAreaCollider;

    SensedList<IEnemyTarget> _enemies;
    SensedList<IHoleTarget> _holes;
    SensedList<HurdleBehaviour> _hurdles;
    SensedList<AufeisBehaviour> _aufeises;
    SensedList<ObstacleBehaviour> _obstacles;
    /// The trigger boxes that were entered before they had a sink.
    std::unordered_map<Ref<SinkColliderBehaviour>, CancellationSource> _sinkWaits;
    Linger _shovelLinger;
    Linger _bowLinger;
    float _bowDelayTarget = 0;

    Subject<List<Ref<IEnemyTarget>>> _onEnemies;
    Subject<List<Ref<IHoleTarget>>> _onHoles;
    Subject<List<Ref<HurdleBehaviour>>> _onHurdles;
    Subject<List<Ref<AufeisBehaviour>>> _onAufeises;
    Subject<List<Ref<ObstacleBehaviour>>> _onObstacles;
    Subject<> _onDefault;
    Subject<std::vector<Vector3>> _onShovelEffect;
    Subject<Ref<AufeisHurdleBehaviour>> _onAufeisHurdle;
    Subject<Ref<ToolBehaviour>> _onTool;
    Subject<Ref<CollectableBehaviour>> _onCollectable;
    Subject<Ref<LadderBehaviour>> _onLadder;
    Subject<SinkContact> _onSink;
    ReactiveProperty<bool> _nearBonfire;
};

}  // namespace Borea
