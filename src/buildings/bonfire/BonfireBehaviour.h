#pragma once

#include <vector>

#include "buildings/upgrades/UpgradableBehaviour.h"
#include "engine/tween/AnimationCurve.h"

namespace Engine {
class SphereCollider;
}  // namespace Engine

namespace Tarnis {
class ITutorialService;
}  // namespace Tarnis

namespace Borea {

class BonfireFxBehaviour;
class BuildingItemAppearBehaviour;
class CircleAreaRenderer;
class ICollectablesCacheService;
class ObstacleBehaviour;
struct Building;

/// The town's fire: burns at its level, and warms and thaws the ground as far as that level reaches.
class BonfireBehaviour final : public UpgradableBehaviour {
public:
    /// Seconds in which the warmth spreads.
    static constexpr float AreaFxDuration = 0.8f;

    /// Beyond this radius it is there at once, since pressing that much snow in every frame is too slow.
    static constexpr float AreaSmoothRadius = 15;

    BonfireBehaviour() : UpgradableBehaviour(UpgradeType::Bonfire) {}

    void Describe(Fields& field) override;
    void Initialize(WorldStore store, std::vector<Ref<ObstacleBehaviour>> obstacles);

    /// How far the warmth reaches now.
    float Radius() const;

    /// The share of the way from the old radius to the new, over the time of the spread.
    const AnimationCurve& AreaFxCurve() const { return _areaFxCurve; }

    /// By level, from 0.
    const std::vector<Ref<BuildingItemAppearBehaviour>>& LevelObjects() const { return _levelObjects; }

private:
    struct Blaze {
        float Radius = 0;
        float Intensity = 0;
    };

    void OnInjectComplete() override;
    void OnInitialized() override;
    void OnUpgradeCompleted() override;

    bool IsLit() const;
    Task<> OnBuildingUpdated(Shared<Building> building);
    void ClearAllSnow();
    /// Shows the model of the level; at the top a burning fire melts all snow.
    void UpdateLevel(BuildingState state, int level, bool isAtTop);
    void StateUpdate(BuildingState state, float intensity, bool isAtTop);
    Task<> SetRadius(Blaze from, Blaze to);
    void RenderBlaze(Blaze blaze);
    /// Presses the snow under the warm area at once.
    void OnSphereRadiusChanged();

    void OnUpgradeTriggerEnter();
    void OnValueUpdated();
    void OnFireAreaCrossed(const Collider& other, bool isInside);

    Ref<SphereCollider> _areaCollider;
    Ref<SphereCollider> _npcAreaCollider;
    Ref<SceneObject> _uiTriggerZone;

    /// The share of the way from the old radius to the new, over the time.
    AnimationCurve _areaFxCurve;
    Ref<BonfireFxBehaviour> _bonfireFxBehaviour;
    Ref<CircleAreaRenderer> _areaRenderer;

    /// By level, from 0.
    std::vector<Ref<BuildingItemAppearBehaviour>> _levelObjects;
    Service<ITutorialService> _tutorialService;
    Service<ICollectablesCacheService> _cacheService;

    std::vector<Ref<ObstacleBehaviour>> _obstacles;
    int _currentLevel = 0;

    /// How much its open sinks held when last seen.
    int _currentValue = 0;
    BuildingState _latestType = BuildingState::None;
};

}  // namespace Borea
