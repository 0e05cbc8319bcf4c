#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/templates/Template.h"
#include "framework/Framework.h"
#include "model/collectables/Collectable.h"

namespace Borea {

class RewardCellView;

/// A bubble that pops in and out. While it is shown it tells its owner of every frame.
class TooltipView : public Component {
public:
    void Describe(Fields& field) override;

    void Show();
    void Hide();
    void SetFrameHandler(std::function<void()> handler) { _frameHandler = std::move(handler); }

protected:
    void Update() override;

private:
    std::function<void()> _frameHandler;
};

/// The rewards of a collection.
class CollectionTooltipView final : public TooltipView {
public:
    void Describe(Fields& field) override;

    void Render(const List<Collectable>& collectables);

private:
    Ref<SceneObject> _viewsRoot;
    Template _viewTemplate;
};

/// Opens a tooltip from a button, and closes it at the next tap anywhere else or at a second tap on the same button.
class TooltipViewBehaviour {
public:
    explicit TooltipViewBehaviour(Ref<TooltipView> tooltipView);

    void ShowTooltip(const Ref<SceneObject>& handler);
    void HideTooltip();

private:
    void OnEveryUpdate();
    void TryHide();

    Ref<TooltipView> _tooltipView;
    Ref<SceneObject> _currentHandler;
    /// The presses counted when it was shown; only a later one closes it.
    int _pressesAtShow = 0;
    /// The button whose tooltip a press closed, so that the click of that same press does not open it again.
    Ref<SceneObject> _closedHandler;
    int _closingPress = -1;
};

}  // namespace Borea
