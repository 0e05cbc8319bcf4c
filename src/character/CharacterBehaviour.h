#pragma once

#include <unordered_set>

#include "base/Subject.h"
#include "character/sensing/SinkContact.h"
#include "engine/tween/Tween.h"
#include "model/character/CharacterValues.h"
#include "model/character/Tool.h"
#include "world/store/StoreBehaviour.h"

namespace Engine {
class Joystick;
class MeshRenderer;
class ParticleSystem;
}  // namespace Engine

namespace Tarnis {
class IMultiChannelAudioService;
class ITutorialService;
}  // namespace Tarnis

namespace Borea {

class CharacterAnimationBehaviour;
class CharacterAufeisBehaviour;
class CharacterBowBehaviour;
class CharacterClimbingBehaviour;
class CharacterCollectablesBehaviour;
class CharacterDigShovelBehaviour;
class CharacterHintsBehaviour;
class CharacterLampBehaviour;
class CharacterMovementBehaviour;
class CharacterNavigationBehaviour;
class CharacterPhysicsBehaviour;
class CharacterPickaxeBehaviour;
class CharacterResourcesBehaviour;
class CharacterShovelBehaviour;
class CharacterSickleBehaviour;
class CharacterUiBehaviour;
class CollectableBehaviour;
class HurdleBehaviour;
class IBoosterService;
class IEnemyTarget;
class IHoleTarget;
class ToolBehaviour;
enum class TransportType;
enum class TutorialStepType;
struct Collectable;
struct Hole;
struct Hurdle;
struct LadderContext;
struct Npc;

/// What the character is doing.
BOREA_ENUM(CharacterState, Idle, Shoveling, Picking, Freezing, Shooting, Digging, Climbing);

/// The player's character, on the object tagged "Character". It ties its parts together and is their store.
/// Its reactions are grouped into files as they are below.
class CharacterBehaviour final : public StoreBehaviour {
public:
    void Describe(Fields& field) override;

    CharacterState CurrentState() const { return _currentState; }
    Observable<SinkContact> SinkListener() const;
    /// Whether it stands in the warmth of the lit bonfire: at once, then each change.
    Observable<bool> NearBonfireListener() const;

private:
    using Hurdles = List<Ref<HurdleBehaviour>>;
    using Enemies = List<Ref<IEnemyTarget>>;
    using Holes = List<Ref<IHoleTarget>>;

    /// Seconds to turn to a target.
    static constexpr float LookAtFastDuration = 0.1f;
    static constexpr float LookAtDuration = 0.25f;

    // CharacterBehaviour.cpp: the wiring, the joystick, and following the world and the boosters.
    void OnInjectComplete() override;
    void OnInitialized() override;
    void FixedUpdate() override { OnJoystickUpdated(); }
    void WireAnimation();
    void WireSensing();
    void RenderLamp();
    void OnJoystickUpdated();
    void OnWalkingChanged(bool walking);
    void OnRopedChanged(const Shared<Npc>& record);
    void OnTransportChanged(TransportType type);
    void NearBonfireChanged(bool isNear);
    void AbilityUpdated(BoosterType type);
    Task<> AbilityChanged(bool isPotionActive);
    void Report(TutorialStepType step);

    // CharacterTargets.cpp: from what is sensed to an activity, a tool and a heading.
    void OnDefaultHandler();
    void OnObstaclesTriggered();
    /// False when it is busy or shovelling already.
    bool TryStartShoveling();
    void OnHurdlesTriggered(const Hurdles& hurdles);
    void OnEnemiesTriggered(const Enemies& enemies);
    void OnHolesTriggered(const Holes& holes);
    Task<> OnLadderClimb(LadderContext context);
    /// Takes up the activity's pace, and drops the poses of all others.
    void EnterState(CharacterState state);
    void StopDigging();
    /// Shows that hand tool and hides the others.
    void ActivateTool(ToolType tool, float delay);
    void DisableTools(float delay) { ActivateTool(ToolType::None, delay); }
    void RenderNearEnemy(const Ref<IEnemyTarget>& nearEnemy);
    void LookAtToEnemy(float duration);
    void LookAtToHurdle(float duration);
    void TurnTo(const SceneObject& target, float duration);
    /// Those of the last report that have not gone since.
    std::vector<Ref<HurdleBehaviour>> CurrentHurdles() const;
    /// The hole's record, unless it has none or is dug out.
    Shared<Hole> FindUndugHole(const Ref<IHoleTarget>& hole) const;

    // CharacterWork.cpp: what blows, shots, digs and pickups do to the world.
    void OnHurdleHit();
    void OnHurdleHitBlocked();
    std::vector<Ref<HurdleBehaviour>> ActiveHurdles() const;
    void RenderToolEffect(const std::string& hurdleType);
    int HitDamage() const;
    void Hit(const HurdleBehaviour& hurdle, int damage);
    /// Adds the record on a hurdle's first hit.
    Shared<Hurdle> EnsureRecord(const HurdleBehaviour& hurdle);
    void TakeReward(const Shared<Collectable>& reward, Vector3 source, float height);
    void OnStartShoot();
    Task<> OnEnemyShoot();
    void OnHoleDig();
    Task<> OnCollectableTriggered(Ref<CollectableBehaviour> item);
    Task<> OnToolTriggered(Ref<ToolBehaviour> item);

    Ref<Joystick> _joystick;
    Ref<CharacterAnimationBehaviour> _animation;
    Ref<CharacterMovementBehaviour> _movement;
    Ref<CharacterPhysicsBehaviour> _physics;
    Ref<CharacterCollectablesBehaviour> _collectables;
    Ref<CharacterResourcesBehaviour> _resources;
    Ref<CharacterHintsBehaviour> _hints;
    Ref<CharacterUiBehaviour> _characterUi;
    Ref<CharacterNavigationBehaviour> _navigation;
    Ref<CharacterAufeisBehaviour> _aufeis;
    Ref<CharacterClimbingBehaviour> _climbing;
    Ref<CharacterShovelBehaviour> _shovel;
    Ref<CharacterPickaxeBehaviour> _pickaxe;
    Ref<CharacterSickleBehaviour> _sickle;
    Ref<CharacterBowBehaviour> _bow;
    Ref<CharacterLampBehaviour> _lamp;
    Ref<CharacterDigShovelBehaviour> _digShovel;
    Ref<MeshRenderer> _renderer;
    /// How frosted the figure gets away from the fire.
    float _fullFrost = 1;
    Ref<ParticleSystem> _boosterVfx;
    Service<IMultiChannelAudioService> _audioService;
    Service<ITutorialService> _tutorialService;
    Service<IBoosterService> _boosterService;

    /// Drinking or climbing, which neither the joystick nor a target interrupts.
    bool _busy = false;
    CharacterState _currentState = CharacterState::Idle;
    MovementType _currentMovementType = MovementType::Freezing;
    Tween _rotateTween;
    Ref<SceneObject> _ropedSettler;
    ReactiveProperty<bool> _potionActive;
    ReactiveProperty<Ref<IEnemyTarget>> _nearEnemy;
    ReactiveProperty<Hurdles> _currentHurdles;
    Enemies _currentEnemies;
    Holes _currentHoles;
    /// On their way to the character, which may touch them again meanwhile.
    std::unordered_set<Ref<Component>> _incomingPickups;
};

}  // namespace Borea
