#pragma once

#include "engine/scene/Component.h"
#include "framework/Framework.h"
#include "model/Model.h"

namespace Borea {

class ActivityTriggerBehaviour;
class ClosedHintView;

/// Tells a character who comes near that the building cannot be entered.
class ClosedBuildingBehaviour final : public Component {
public:
    void Describe(Fields& field) override;

private:
    void Awake() override;

    Ref<ActivityTriggerBehaviour> _activityTriggerBehaviour;
    Ref<ClosedHintView> _closedHintView;
};

}  // namespace Borea
