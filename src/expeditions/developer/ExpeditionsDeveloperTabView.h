#pragma once

#include "model/common/Kinds.h"
#include "ui/developer/BaseDeveloperTabView.h"

namespace Engine {
class Button;
}  // namespace Engine

namespace Borea {

class IExpeditionsService;
class IWorldService;

/// Opens the expedition screens, unlocks and completes every expedition and sends the player to Varada.
class ExpeditionsDeveloperTabView final : public BaseDeveloperTabView {
public:
    void Describe(Fields& field) override;
    void Initialize() override;

    /// A request to move to another city, which the core scene carries out.
    Observable<LocalityType> ChangeCityListener() const { return _changeCitySubject; }

    Task<> OnUnlockExpeditions();
    Task<> OnCompleteExpeditionsLevels();
    void OnGoToVarada();

private:
    Task<> OnOpenExpeditions();
    Task<> OnOpenMines();

    Ref<Button> _openExpeditionsButton;
    Ref<Button> _openMinesButton;
    Ref<Button> _unlockExpeditionsButton;
    Ref<Button> _completeExpeditionsLevelsButton;
    Ref<Button> _goToVaradaButton;
    Service<IExpeditionsService> _expeditionsService;
    Service<IWorldService> _worldService;
    Subject<LocalityType> _changeCitySubject;
};

}  // namespace Borea
