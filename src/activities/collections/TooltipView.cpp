/*
 * Shows and hides tooltip bubbles and decides which tap does which. TooltipView calls a frame
 * handler while active; TooltipViewBehaviour uses it to watch for presses, and compares press
 * counts to tell the tap that opened or closed a bubble from a later one.
 */
#include "activities/collections/TooltipView.h"

#include "engine/platform/Input.h"
#include "engine/scene/Fields.h"
#include "engine/scene/templates/Template.h"
#include "framework/utilities/SceneObjectExtensions.h"
#include "framework/utilities/TransformExtensions.h"
#include "ui/overlays/RewardCellView.h"

namespace Borea {

void TooltipView::Describe(Fields& field) {
    Component::Describe(field);
}

void TooltipView::Show() {
    if (!Owner().ActiveSelf()) ShowBounce(Owner());
}

void TooltipView::Hide() {
    if (Owner().ActiveSelf()) HideBounce(Owner());
}

void TooltipView::Update() {
    if (_frameHandler && Owner().ActiveInHierarchy()) _frameHandler();
}

void CollectionTooltipView::Describe(Fields& field) {
    TooltipView::Describe(field);
    field("viewsRoot", _viewsRoot);
    field("viewTemplate", _viewTemplate);
}

void CollectionTooltipView::Render(const List<Collectable>& collectables) {
    Clear(_viewsRoot, true);
    for (const auto& collectable : collectables) {
        const auto cell = _viewTemplate.Instantiate<RewardCellView>(_viewsRoot);
        cell->Render(*collectable, false);
        cell->ShowBounce(ShowBounceDuration);
    }
}

TooltipViewBehaviour::TooltipViewBehaviour(Ref<TooltipView> tooltipView) : _tooltipView(std::move(tooltipView)) {
    HideTooltip();
    // The handler captures this, so the behaviour must stay at its address for as long as the view
    // can call it.
    _tooltipView->SetFrameHandler([this] { OnEveryUpdate(); });
}

void TooltipViewBehaviour::ShowTooltip(const Ref<SceneObject>& handler) {
    if (_currentHandler && handler == _currentHandler) return HideTooltip();
    // The press of this very tap closed it already.
    const bool closedByThisTap =
        handler == _closedHandler && Runtime::Current().Instance<Input>().PressCount() == _closingPress;
    _closedHandler = {};
    if (closedByThisTap) return;
    _currentHandler = handler;
    _pressesAtShow = Runtime::Current().Instance<Input>().PressCount();
    _tooltipView->Show();
}

void TooltipViewBehaviour::HideTooltip() {
    _currentHandler = {};
    _tooltipView->Hide();
}

void TooltipViewBehaviour::OnEveryUpdate() {
    const Input& input = Runtime::Current().Instance<Input>();
    if (input.PressCount() != _pressesAtShow && input.IsPointerDown()) TryHide();
}

void TooltipViewBehaviour::TryHide() {
    // Has to be saved before HideTooltip, which clears _currentHandler.
    _closedHandler = _currentHandler;
    _closingPress = Runtime::Current().Instance<Input>().PressCount();
    HideTooltip();
}

}  // namespace Borea
