#pragma once

#include <string>
#include <vector>

#include "model/buildings/Building.h"
#include "objects/RenderableBehaviour.h"
#include "world/store/StoreBehaviour.h"

namespace Borea {

class BuildingAdBehaviour;
class BuildingAudioBehaviour;
class BuildingBrokenBehaviour;
class BuildingBuildBehaviour;
class BuildingEffectsBehaviour;
class BuildingInsideBehaviour;
class BuildingNpcPositionBehaviour;
class BuildingRequiredToolBehaviour;
class BuildingUiTriggerBehaviour;

/// Shows one building's record as a foundation, a construction or the finished house, and keeps the record in step
/// with the settlers. It is the store of its parts, which hear of each world before it does.
class BuildingBehaviour final : public RenderableBehaviour<StoreBehaviour, ObjectType::Building, IRenderBuilding> {
public:
    void Describe(Fields& field) override;

    std::string Id() const override { return _id; }
    BuildingType Type() const { return _type; }
    std::vector<FloorIndex> Floors() const override;

    /// Absent while the world has no such building, and before the component is bound.
    Shared<Building> Record() const;

    /// The plot: walking onto it shovels it out, and its spheres are cleared of hurdles.
    const std::vector<Ref<Collider>>& ClearColliders() const { return _clearColliders; }

    /// Where settlers stand, in the order in which the record lists them.
    const std::vector<Ref<BuildingNpcPositionBehaviour>>& NpcPositions() const { return _npcPositions; }

    const Ref<SceneObject>& IdleParent() const { return _idleParent; }
    const Ref<SceneObject>& LockedParent() const { return _lockedParent; }

    /// Either may be unset.
    const Ref<BuildingEffectsBehaviour>& EffectsBehaviour() const { return _effectsBehaviour; }
    const Ref<BuildingUiTriggerBehaviour>& UiTrigger() const { return _uiTriggerBehaviour; }
    const Ref<BuildingInsideBehaviour>& Inside() const { return _insideBehaviour; }

    /// The character has walked onto the foundation.
    Observable<Ref<BuildingBehaviour>> EnterListener() const { return _onEnterSubject; }

    /// The foundation is about to be shown, or shown again.
    Observable<Ref<BuildingBehaviour>> CleanListener() const { return _onCleanSubject; }

    /// True while the navigation mesh is built: a bridge then shows both its looks, and any other building nothing.
    void SetActiveForNavMesh(bool isActive);

private:
    void OnInjectComplete() override;
    void OnInitialized() override;
    void InitializeParts();
    void FollowWorld();

    BuildingState CurrentState() const;
    void RefreshLook() { OnBuildingUnlockChanged(CurrentState(), false); }

    /// With `force` a finished building is simply there, whatever was shown before.
    void OnBuildingUnlockChanged(BuildingState state, bool force);
    void ShowLocked();
    bool HasFoundation() const;
    void ShowFinished(BuildingState state, bool force);
    Task<> AppearAsync(BuildingState state);
    void EndAppear();
    void ShowIdle();
    void RefreshTriggerVisual();

    Task<> OnBuildingChanged(Shared<Building> building);
    Task<> RenderEffects(BuildingState state);
    void SetupNpcPositions();
    void OnSettlersMoved();
    void OnAreaTriggerEnterHandler(const Ref<Collider>& other);

    std::string _id;
    BuildingType _type = BuildingType::None;
    Ref<SceneObject> _idleParent;
    Ref<SceneObject> _lockedParent;
    Ref<BuildingUiTriggerBehaviour> _uiTriggerBehaviour;
    Ref<BuildingEffectsBehaviour> _effectsBehaviour;
    Ref<BuildingBuildBehaviour> _buildingBuildBehaviour;
    Ref<BuildingAudioBehaviour> _audioBehaviour;
    Ref<BuildingRequiredToolBehaviour> _requiredToolBehaviour;
    Ref<BuildingBrokenBehaviour> _brokenBehaviour;
    Ref<BuildingInsideBehaviour> _insideBehaviour;
    Ref<BuildingAdBehaviour> _adBehaviour;
    std::vector<Ref<BuildingNpcPositionBehaviour>> _npcPositions;
    std::vector<Ref<Collider>> _clearColliders;

    /// The appear effect plays once in the component's life.
    bool _appearPlayed = false;
    bool _appearPlaying = false;

    /// What a bridge showed before the navigation mesh was built.
    bool _lockEnable = false;
    bool _idleEnable = false;

    Subject<Ref<BuildingBehaviour>> _onEnterSubject;
    Subject<Ref<BuildingBehaviour>> _onCleanSubject;
};

}  // namespace Borea
