#pragma once

#include "buildings/upgrades/UpgradableBehaviour.h"
#include "model/character/Tool.h"

namespace Borea {

class NoWorkerHintView;
struct Building;
struct BuildingTrigger;

/// A workshop where the character gets a tool and has it upgraded, one level at a time, on a timer. Its panel is
/// offered once the workshop is worked; until then, walking up to it names the settler who should work there.
class ToolWorkshopBehaviour : public UpgradableBehaviour {
public:
    void Describe(Fields& field) override;

    ToolType Tool() const { return _tool; }

protected:
    ToolWorkshopBehaviour(UpgradeType upgrade, ToolType tool)
        : UpgradableBehaviour(upgrade), _upgradeType(upgrade), _tool(tool) {}

    /// The worker has come to a built workshop, or has left it. The building's effects have just been told.
    virtual void OnWorkingShown(bool /*isWorking*/) {}

private:
    void OnInjectComplete() override;
    void OnInitialized() override;
    void OnUpgradeCompleted() override;

    /// The first level gives the tool; each later one raises it and shows what it gained.
    Task<> GrantToolAsync();

    void OnUiTriggerEnter(const BuildingTrigger& trigger);
    void OnUiTriggerExit();
    void OnBuildingUpdated(const Shared<Building>& building);
    Task<> OnWorkingUpdated(bool isWorking);

    UpgradeType _upgradeType;
    ToolType _tool;
    Ref<NoWorkerHintView> _noWorkerView;
};

}  // namespace Borea
