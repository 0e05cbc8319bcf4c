#pragma once

#include "buildings/core/IRequiredBehaviour.h"
#include "model/character/Tool.h"
#include "world/store/StoreBehaviour.h"

namespace Borea {

class ActivityTriggerBehaviour;
class BuildingBehaviour;
class ToolView;

/// Tells a character who comes near without it which tool the building needs.
class BuildingRequiredToolBehaviour final : public StoreBehaviour, public IRequiredBehaviour {
public:
    void Describe(Fields& field) override;
    bool IsRequiredConditionCompleted() const override;

private:
    void OnInitialized() override;
    void OnTriggered(bool hasCharacter);

    Ref<BuildingBehaviour> _building;
    Ref<ActivityTriggerBehaviour> _activityTriggerBehaviour;
    ToolType _requiredToolType = ToolType::None;
    Ref<ToolView> _toolView;
};

}  // namespace Borea
