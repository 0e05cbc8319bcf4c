#pragma once

#include <string>
#include <vector>

#include "buildings/upgrades/UpgradableBehaviour.h"

namespace Engine {
class ParticleSystem;
}  // namespace Engine

namespace Borea {

class BuildingItemAppearBehaviour;
class SourceView;
struct Building;
struct BuildingLevel;
struct BuildingTrigger;
struct Source;

/// A house for settlers that, at each level, fills its own pile on a timer up to that level's cap, also for the time
/// that the game was closed, and stops while it is broken. An upgrade raises its level and swaps its model.
class DormitoryBehaviour final : public UpgradableBehaviour {
public:
    /// Seconds for which the result screen waits, so that the new model is seen first.
    static constexpr float UpgradeResultDelay = 2.5f;
    /// Seconds before and after the new model appears.
    static constexpr float UpgradeCompleteEffectsDelay = 0.4f;

    DormitoryBehaviour() : UpgradableBehaviour(UpgradeType::Dormitory) {}

    void Describe(Fields& field) override;

    /// The id of its pile.
    std::string SourceId() const;

    /// Of its building.
    std::string Id() const;
    /// How many levels have an intact model, and a broken one.
    int LevelModelCount() const { return static_cast<int>(_levelObjects.size()); }
    int BrokenModelCount() const { return static_cast<int>(_brokenObjects.size()); }

private:
    void OnInjectComplete() override;
    void OnInitialized() override;
    void OnApplicationPause(bool isPaused) override;
    void OnUpgradeCompleted() override;

    /// Absent when the configuration has no such level.
    Shared<BuildingLevel> LevelEntry(int level) const;

    void OnBuildingUpdated(const Shared<Building>& building);
    void SetUp();
    Shared<Source> NewSource(const BuildingLevel& level) const;
    void ControlProduction();
    void RenderAmount(const Shared<Source>& source, int maxAmount);
    void StartProduction(const BuildingLevel& level);
    void SetProductTimer(double seconds);
    void OnProductDue();

    void ShowConstruction();
    void OnUiTriggerEnter(const BuildingTrigger& trigger);
    void OnUiTriggerExit();

    void ShowModel(int index);
    Task<> PlayUpgradeAsync();

    Ref<SourceView> _sourceView;
    Ref<SceneObject> _sourceParent;
    Ref<SceneObject> _incomeParent;
    Ref<ParticleSystem> _upgradePuffEffect;

    /// By level, from level 1. Each level has an intact and a broken model.
    std::vector<Ref<BuildingItemAppearBehaviour>> _levelObjects;
    std::vector<Ref<BuildingItemAppearBehaviour>> _brokenObjects;

    /// The level whose model is shown; -1 until the building's record is first seen.
    int _currentLevel = -1;
    Subscription _productTimer;
};

}  // namespace Borea
