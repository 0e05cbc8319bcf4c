#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Subject.h"
#include "engine/tween/Tween.h"
#include "framework/audio/AudioTrackType.h"
#include "model/character/Tool.h"
#include "model/objects/Hurdle.h"
#include "objects/RenderableBehaviour.h"
#include "world/store/StoreBehaviour.h"

namespace Engine {
class MeshRenderer;
class NavMeshObstacle;
class ParticleSystem;
}  // namespace Engine

namespace Tarnis {
class IMultiChannelAudioService;
class ITutorialService;
}  // namespace Tarnis

namespace Borea {

class DamageViewBehaviour;
class HurdleAnimationBehaviour;
class HurdlePlaceholder;
struct HurdleValue;

/// Something that the character breaks with a tool. It mirrors its record and never changes the world.
/// Its target collider is on its own object.
class HurdleBehaviour final : public RenderableBehaviour<StoreBehaviour, ObjectType::Hurdle, IRenderHurdle> {
public:
    /// Seconds from the last hit until the health bar hides.
    static constexpr double HealthVisibleSpan = 1;
    /// The relative health of a hurdle without a record.
    static constexpr float DefaultHealth = 1;

    void Describe(Fields& field) override;

    std::string Id() const override { return _id; }
    std::string BuildingId() const override { return _buildingId; }
    /// In lower case.
    const std::string& Type() const { return _type; }
    const std::vector<std::string>& Tags() const { return _tags; }
    bool OverrideDisplayLevel() const { return _overrideDisplayLevel; }
    int DisplayLevel() const { return _displayLevel; }
    /// What its first record carries: the display level when that is overridden.
    std::optional<int> StartLevel() const;
    int StateCount() const;
    /// Of the model that is shown.
    float Height() const;

    const Ref<Collider>& AreaCollider() const { return _areaCollider; }
    const Ref<Collider>& TargetCollider() const { return _targetCollider; }
    const Ref<Engine::NavMeshObstacle>& NavMeshObstacle() const { return _navMeshObstacle; }

    /// True while the character's pick touches the target collider.
    bool ActiveTarget() const { return _activeTarget; }
    void SetActiveTarget(bool activeTarget) { _activeTarget = activeTarget; }

    /// The character has entered its area.
    Observable<Ref<HurdleBehaviour>> EnterListener() const { return _onEnterSubject; }
    /// It is about to be switched off; `ActiveTarget` still tells whether a hit did it.
    Observable<Ref<HurdleBehaviour>> DestroyListener() const { return _onDestroySubject; }

    /// These three throw for a type that the configuration lacks.
    Borea::ToolType ToolType() const;
    int ToolLevel() const;
    /// Whether the character can clear it now.
    bool Available() const;

    void PlayHitSound(bool withDamage);
    /// Shows a hit that did nothing.
    void RenderHitBlocked();

    /// Becomes the hurdle of the placeholder, as its record has it, without showing a hit.
    void FillValues(const HurdlePlaceholder& placeholder);
    /// Stops following any record, for its time in a pool.
    void ClearValues();
    /// Switches the visible root and the target collider.
    void SetAvailable(bool isAvailable);
    void SetObstacleEnable(bool isEnable);
    void SetDynamicId(std::string id);
    void ClearTags() { _tags.clear(); }

    /// The renderer of a state model, or of its first active child. Throws when there is none.
    Ref<MeshRenderer> FindStateRenderer(int displayLevel) const;

private:
    void OnInjectComplete() override;
    void OnInitialized() override;
    void OnDisable() override { _activeTarget = false; }

    Shared<HurdleValue> Value() const;
    void OnAreaEnter(const Ref<Collider>& other);
    void OnHurdleChanged(const Shared<Hurdle>& hurdle);
    void ShowState(int displayLevel);
    void RenderHit(float relativeHealth);
    void HideHealth();
    void Punch();
    void PlaySound(AudioTrackType family);
    Task<> DestroyAsync();

    std::string _id;
    std::string _type;
    std::string _buildingId;
    std::vector<std::string> _tags;
    bool _overrideDisplayLevel = false;
    int _displayLevel = 0;

    Ref<SceneObject> _root;
    /// Child i is the model of display level i.
    Ref<SceneObject> _normalStatesParent;
    Ref<DamageViewBehaviour> _damageBehaviour;
    Ref<HurdleAnimationBehaviour> _animationBehaviour;
    Ref<ParticleSystem> _hitVfx;
    Ref<ParticleSystem> _destroyVfx;
    Ref<Collider> _areaCollider;
    Ref<Collider> _targetCollider;
    Ref<Engine::NavMeshObstacle> _navMeshObstacle;

    float _punchScaleForce = -0.15f;
    float _punchRotationForce = 10;
    float _punchDuration = 0.5f;
    int _vibration = 8;
    float _elasticity = 2;

    AudioTrackType _hitTrackType = AudioTrackType::None;
    AudioTrackType _additiveHitTrackType = AudioTrackType::None;
    AudioTrackType _destroyTrackType = AudioTrackType::None;

    Service<IMultiChannelAudioService> _audioService;
    Service<ITutorialService> _tutorialService;

    /// The display level of a hurdle without a record.
    int _defaultState = -1;
    Ref<MeshRenderer> _meshRenderer;
    /// The relative health last shown.
    std::optional<float> _latestHealth;
    bool _activeTarget = false;
    Tween _punch;
    Subscription _hpDisposable;
    ReactiveProperty<Shared<Hurdle>> _hurdleProperty;
    Subject<Ref<HurdleBehaviour>> _onEnterSubject;
    Subject<Ref<HurdleBehaviour>> _onDestroySubject;
};

}  // namespace Borea
