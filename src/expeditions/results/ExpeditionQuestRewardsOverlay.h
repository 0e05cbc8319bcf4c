#pragma once

#include "engine/scene/templates/Template.h"
#include "framework/overlays/BaseOverlay.h"
#include "model/expeditions/ExpeditionQuest.h"

namespace Engine {
class Button;
class RectTransform;
class Text;
}  // namespace Engine

namespace Borea {

class IExpeditionsService;
class IWorldService;

/// The rewards of a finished expedition quest, taken at a settler. Claiming completes the quest, adds the rewards to
/// the world, completes the world's trigger "chest" and closes the screen.
class ExpeditionQuestRewardsOverlay final : public BaseOverlay<Shared<ExpeditionQuest>> {
public:
    /// Seconds of scrolling for each cell.
    static constexpr float ScrollMultiplier = 0.05f;
    /// The width of the part of the row that is seen.
    static constexpr float ViewportWidth = 900;

    void Describe(Fields& field) override;
    void OnInjectComplete() override;
    Task<> RenderAsync(Shared<ExpeditionQuest> quest) override;

private:
    Task<> AutoScrollTo();
    /// Whether the quest's entry, in its locality's record, waits to be completed.
    bool IsQuestOpen() const;
    Task<> OnClaimClick();

    Ref<Text> _titleText;
    Ref<Text> _rewardsText;
    Template _viewTemplate;
    Ref<RectTransform> _rewardsParent;
    Ref<Button> _claimButton;
    Ref<Text> _claimText;
    Service<IWorldService> _worldService;
    Service<IExpeditionsService> _expeditionsService;
    Shared<ExpeditionQuest> _currentQuest;
    bool _isClaiming = false;
};

}  // namespace Borea
