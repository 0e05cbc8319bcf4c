#pragma once

#include <vector>

#include "framework/overlays/BaseOverlay.h"
#include "framework/utilities/Animations.h"
#include "model/character/Tool.h"
#include "model/collectables/Collectable.h"

namespace Engine {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace Engine

namespace Borea {

class RewardCellView;

/// What was gained: collectables, or a tool.
struct RewardOverlayContext {
    RewardOverlayContext() = default;
    RewardOverlayContext(Shared<Collectable> collectable, bool rare)
        : Collectables{std::move(collectable)}, RareReward(rare) {}
    RewardOverlayContext(List<Collectable> collectables, bool rare)
        : Collectables(std::move(collectables)), RareReward(rare) {}
    RewardOverlayContext(Borea::ToolType tool) : ToolType(tool) {}

    /// Absent for a tool.
    List<Collectable> Collectables;
    Borea::ToolType ToolType = Borea::ToolType::None;
    bool RareReward = false;
};

/// Shows what the player has just been given. Its render ends with the reveal, and only then does a tap close it.
class RewardOverlay final : public BaseOverlay<RewardOverlayContext> {
public:
    void Describe(Fields& field) override;
    void OnInjectComplete() override;
    Task<> RenderAsync(RewardOverlayContext context) override;

private:
    /// The arrangement of the cells for one number of rewards.
    struct Data {
        int RewardsCount = 0;
        /// The cells are those below it, in order.
        Ref<SceneObject> CellsRoot;
        float CellAppearDuration = 0.15f;
        float CellsAppearInterval = 0.15f;

        void Describe(Fields& field);
    };
    using Cells = std::vector<Ref<RewardCellView>>;

    Data ChooseLayout(int rewardsCount) const;
    /// Gives the cells that have something to show.
    Cells RenderCells(const Data& layout, const RewardOverlayContext& context);
    Task<> RevealAsync(Data layout, Cells cells);

    /// Darkens the world behind; over another screen it hides that screen.
    Ref<Image> _shade;
    Ref<Text> _titleText;
    /// What bounces in with the title.
    Ref<SceneObject> _title;
    Ref<Text> _tapToContinueText;
    Ref<SceneObject> _tapToContinue;
    Ref<Button> _closeButton;
    Ref<CanvasGroup> _rareGroup;
    NumberAnimation _rareAnimation;
    std::vector<Data> _layouts;
};

}  // namespace Borea
