#pragma once

#include "world/store/StoreBehaviour.h"

namespace Borea {

class BuildingBehaviour;
class ExpeditionView;
class UiTriggerQuestView;
struct Building;

/// The mine's entrance: once the mine is open, the expedition button shows while the character stands at it, and the
/// mine keeps working.
class MineBehaviour final : public StoreBehaviour {
public:
    void Describe(Fields& field) override;
    void OnInjectComplete() override;

protected:
    void OnInitialized() override;

private:
    void OnBuildingUpdated(const Shared<Building>& building);
    void TryShowExpeditions();
    void OnUiTriggerExit();

    Ref<ExpeditionView> _expeditionView;
    Ref<UiTriggerQuestView> _triggerQuestView;
    /// The building on the same object when unset.
    Ref<BuildingBehaviour> _building;
    bool _expeditionsAvailable = false;
};

}  // namespace Borea
