#pragma once

#include "world/store/StoreBehaviour.h"

namespace Borea {

class ArchaeologicalTentView;
class BuildingBehaviour;
struct Building;

/// The archaeologist's tent: once it is unlocked, its button shows while the character stands at its entrance and
/// opens the collections.
class ArchaeologicalTentBehaviour final : public StoreBehaviour {
public:
    void Describe(Fields& field) override;
    void OnInjectComplete() override;

protected:
    void OnInitialized() override;

private:
    void OnBuildingUpdated(const Shared<Building>& building);
    void OnUiTriggerEnter();
    void OnUiTriggerExit();
    Task<> OnButtonClick();

    Ref<ArchaeologicalTentView> _buttonView;
    /// The building on the same object when unset.
    Ref<BuildingBehaviour> _building;
    bool _buildingUnlocked = false;
};

}  // namespace Borea
