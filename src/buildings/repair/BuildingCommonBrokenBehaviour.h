#pragma once

#include "buildings/repair/BuildingBrokenBehaviour.h"

namespace Borea {

/// Pops the model of the new state in.
class BuildingCommonBrokenBehaviour final : public BuildingBrokenBehaviour {
    Task<> BuildingRepair(BuildingState, BuildingState currentState) override {
        ShowModels(false, false);
        return PopAsync(currentState);
    }
};

}  // namespace Borea
