#pragma once

#include <string>

#include "model/buildings/BuildingType.h"
#include "world/store/StoreBehaviour.h"

namespace Borea {

class BuildingItemAppearBehaviour;

/// Shows a building's intact or its broken model. A subclass decides how the one turns into the other.
class BuildingBrokenBehaviour : public StoreBehaviour {
public:
    void Describe(Fields& field) override;
    void Initialize(WorldStore store, std::string id);

protected:
    virtual void ApplyInitialState(BuildingState currentState);

    /// Runs at every later change of state.
    virtual Task<> BuildingRepair(BuildingState previousState, BuildingState currentState) = 0;

    void ShowModels(bool intact, bool broken);

    /// Shows the model of that state with a bounce, and hides the other.
    Task<> PopAsync(BuildingState state);

private:
    void OnInitialized() override;
    void OnStateChanged(BuildingState state);

    Ref<BuildingItemAppearBehaviour> _base;
    Ref<BuildingItemAppearBehaviour> _broken;
    std::string _id;
    BuildingState _currentState = BuildingState::None;
};

}  // namespace Borea
