#pragma once

#include "model/character/Tool.h"
#include "ui/developer/BaseDeveloperTabView.h"
#include "ui/developer/DeveloperSettingsDropdownView.h"

namespace Engine {
class Button;
}  // namespace Engine

namespace Borea {

struct SinkValue;

/// Moves the home world forward without playing: obstacles, sinks, buildings, hunger, quests, settlers, tools, the
/// bonfire and the hurdles.
class UnlocksDeveloperTabView final : public BaseDeveloperTabView {
public:
    void Describe(Fields& field) override;
    void Initialize() override;
    void Render(WorldStore worldStore) override;

    /// The ids of settlers to rescue, which the settlers' registry carries out.
    Observable<std::string> ResqueNpcListener() const { return _resqueNpcSubject; }
    /// A request to clear the hurdles that the character's pickaxe breaks.
    Observable<> FetchAllHurdlesSubject() const { return _fetchAllHurdlesSubject; }

    void OnDropObstacles();
    void OnUnlockSinks();
    void UnlockSink(const SinkValue& value);
    Task<> OnUnlockBuildings();
    void OnHungerUnlock();
    void OnSelectQuest(const DropdownOption& option);
    void OnSkipQuest();
    void OnResqueNextNpc();
    Task<> OnResqueAllNpc();
    void OnPickaxeUpgrade();
    void OnPickaxeMax();
    void OnTakeBow();
    void OnTakeSickle();
    void OnTakeDigShovel();
    void OnBonfireUpgrade();
    void OnBonfireMax();
    void OnDestroyHurdles();
    void SetPickaxeLevel(int level);
    void SetBowLevel(int level);
    /// The drop-downs' choices: a sink id, or a level as decimal text.
    void OnApplyUnlockSink(const DropdownOption& option);
    void ApplyPickaxeLevel(const DropdownOption& option);
    void ApplyBowLevel(const DropdownOption& option);
    void ApplyBonfireLevel(const DropdownOption& option);

private:
    void SetToolLevel(ToolType type, int level);
    void UpgradeTool(ToolType type, std::optional<int> highest);
    void TakeTool(ToolType type);
    void SetBonfireLevel(int level);
    std::optional<int> HighestPickaxe() const;
    std::optional<int> HighestBow() const;
    std::optional<int> HighestBonfire() const;

    Ref<Button> _unlockObstaclesButton;
    Ref<Button> _unlockSinksButton;
    Ref<Button> _unlockBuildingsButton;
    Ref<Button> _unlockHungerButton;
    Ref<Button> _resqueNextNpcButton;
    Ref<Button> _resqueAllNpcButton;
    Ref<Button> _skipQuestButton;
    Ref<Button> _pickaxeUpgradeButton;
    Ref<Button> _pickaxeMaxButton;
    Ref<Button> _bowUpgradeButton;
    Ref<Button> _takeSickleButton;
    Ref<Button> _takeDigShovelButton;
    Ref<Button> _bonfireUpgradeButton;
    Ref<Button> _bonfireMaxButton;
    Ref<Button> _destroyHurdlesButton;
    Ref<DeveloperSettingsDropdownView> _questDropdown;
    Ref<DeveloperSettingsDropdownView> _sinkDropdown;
    Ref<DeveloperSettingsDropdownView> _pickaxeDropdown;
    Ref<DeveloperSettingsDropdownView> _bowDropdown;
    Ref<DeveloperSettingsDropdownView> _bonfireDropdown;
    Subject<std::string> _resqueNpcSubject;
    Subject<> _fetchAllHurdlesSubject;
};

}  // namespace Borea
