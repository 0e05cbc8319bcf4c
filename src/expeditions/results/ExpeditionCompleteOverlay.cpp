/*
 * Shows what an expedition yielded, first sliding through the loot and resource rows and then
 * bouncing in the buttons to leave or stay. RenderAsync clears the last results, starts the bonus
 * panel and the rows side by side and returns without waiting for their animations. A user update
 * that turns the bonus on or off refreshes the panel and the resource cells. Closing by the leave
 * button adds the bonus extras to the character's inventory and then signals the quit.
 */
#include "expeditions/results/ExpeditionCompleteOverlay.h"

#include <algorithm>

#include "engine/scene/Fields.h"
#include "engine/scene/Waits.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/InterfaceTweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "expeditions/results/ExpeditionBonusView.h"
#include "expeditions/results/ExpeditionCompleteView.h"
#include "expeditions/results/ResultRules.h"
#include "framework/localization/ILocalizationService.h"
#include "framework/params/IParamsService.h"
#include "framework/utilities/AsyncExtensions.h"
#include "framework/utilities/SceneObjectExtensions.h"
#include "model/actions/Actions.h"
#include "model/params/ParamsWrapper.h"
#include "model/user/IUserService.h"
#include "model/world/World.h"
#include "world/IExpeditionsService.h"

namespace Borea {

void ExpeditionCompleteOverlay::Describe(Fields& field) {
    BaseOverlay::Describe(field);
    field("titleText", _titleText);
    field("lootText", _lootText);
    field("resourceText", _resourceText);
    field("contentLayout", _contentLayout);
    field("lootLayout", _lootLayout);
    field("resourceLayout", _resourceLayout);
    field("bonusView", _bonusView);
    field("viewTemplate", _viewTemplate);
    field("lootParent", _lootParent);
    field("resourceParent", _resourceParent);
    field("leaveButton", _leaveButton);
    field("leaveButtonText", _leaveButtonText);
    field("stayButton", _stayButton);
    field("stayButtonText", _stayButtonText);
    field("leaveButtonLayout", _leaveButtonLayout);
    field("stayButtonLayout", _stayButtonLayout);
    field.Inject("_expeditionsService", _expeditionsService);
}

void ExpeditionCompleteOverlay::OnInjectComplete() {
    _titleText->SetText(Localization().GetString("expeditions.complete.title"));
    _lootText->SetText(Localization().GetString("expeditions.complete.objectives"));
    _resourceText->SetText(Localization().GetString("expeditions.complete.resources"));
    _stayButtonText->SetText(Localization().GetString("expeditions.complete.stay"));
    _leaveButton->ClickListener().Subscribe(this, [this] { return OnCloseButtonClick(true); });
    _stayButton->ClickListener().Subscribe(this, [this] { return OnCloseButtonClick(false); });
    _bonusView->PurchaseListener().Subscribe(this, &ExpeditionCompleteOverlay::OnPurchaseListener);
    User().UpdateListener().Subscribe(this, [this] { OnUserUpdated(); });
}

void ExpeditionCompleteOverlay::OnPurchaseListener(const Shared<Tarnis::Product>& product) {
    _onPurchaseSubject.OnNext(product);
}

void ExpeditionCompleteOverlay::OnUserUpdated() {
    const bool active = _expeditionsService->BonusActive();
    // User updates can come for other reasons too; only a switch of the bonus needs a new
    // rendering.
    if (active == _bonusActive) return;
    _bonusActive = active;
    // The state is noted even before the first rendering, but there is nothing to refresh until
    // then.
    if (_rendered) OnBonusActiveChanged(active).Forget();
}

Task<> ExpeditionCompleteOverlay::RenderAsync(ExpeditionCompleteContext context) {
    for (const Ref<SceneObject>& child : _lootParent->Owner().Children()) child->Destroy();
    for (const Ref<SceneObject>& child : _resourceParent->Owner().Children()) child->Destroy();
    _resourcesCells.clear();
    _resources.clear();
    _context = std::move(context);
    // Hidden until RenderButtons brings them in, which follows the scrolling.
    _leaveButtonLayout->SetActive(false);
    _stayButtonLayout->SetActive(false);

    _bonusActive = _expeditionsService->BonusActive();
    _rendered = true;
    OnBonusActiveChanged(_bonusActive).Forget();

    // Without a running expedition there are no results to list, so the buttons come at once.
    if (_context.Store->State()->Expedition) {
        CreateViews();
        AutoScrollTo().Forget();
    } else {
        RenderButtons().Forget();
    }
    co_return;
}

void ExpeditionCompleteOverlay::CreateViews() {
    const ExpeditionResults results = ResultsOf(*_context.Store->State(), *Params().Current<ParamsWrapper>());
    _lootLayout->SetActive(!results.Loot.empty());
    _resourceLayout->SetActive(!results.Gathered.empty());
    _contentLayout->SetActive(!results.Loot.empty() || !results.Gathered.empty());

    for (const Shared<IAmountable>& entry : results.Loot) {
        _viewTemplate.Instantiate<ExpeditionCompleteView>(_lootParent->Owner())->Render(entry, true);
    }
    // The cells get the bonus here because the refresh started in RenderAsync may already have
    // gone through the still empty cell list.
    const float bonus = _expeditionsService->BonusValue();
    for (const Shared<Collectable>& item : results.Gathered) {
        const auto cell = _viewTemplate.Instantiate<ExpeditionCompleteView>(_resourceParent->Owner());
        cell->Render(item, false);
        cell->SetBonus(bonus);
        // Loot cells are not kept, since the bonus applies to gathered resources only. The item
        // list beside it is what TryApplyBonus works out the extras from.
        _resourcesCells.push_back(cell);
        _resources.push_back(item);
    }
}

Task<> ExpeditionCompleteOverlay::AutoScrollTo() {
    // The wait gives the new cells a frame to be laid out, so that the row widths read below take
    // them in.
    co_await NextFrame(DestroyToken());
    const auto slide = [](const Ref<RectTransform>& row) {
        // A row 300 wider than the viewport slides to -300; one that fits stays at 0.
        const float target = -std::max(row->Width() - ViewportWidth, 0.f);
        const float duration = static_cast<float>(row->Owner().Children().size()) * ScrollMultiplier;
        return Tweens::AnchoredMove(row, Axis::X, target, duration).SetEase(Ease::OutCirc);
    };
    // Both rows slide together, so the buttons wait for the longer of the two.
    co_await AsTask(Tweens::NewSequence(this).Join(slide(_lootParent)).Join(slide(_resourceParent)), DestroyToken());
    co_await RenderButtons();
}

Task<> ExpeditionCompleteOverlay::RenderButtons() {
    _leaveButtonText->SetText(
        Localization().GetString(_context.Complete ? "expeditions.complete.complete" : "expeditions.complete.leave"));
    co_await ShowBounceAsync(_leaveButtonLayout, ShowBounceDuration, DestroyToken());
    co_await ShowBounceAsync(_stayButtonLayout, ShowBounceDuration, DestroyToken());
}

Task<> ExpeditionCompleteOverlay::OnBonusActiveChanged(bool active) {
    const float bonus = active ? _expeditionsService->BonusValue() : 0;
    co_await _bonusView->RenderAsync();
    // The cells are gone through after the wait, so those created meanwhile get the bonus as well.
    for (const Ref<ExpeditionCompleteView>& cell : _resourcesCells) cell->SetBonus(bonus);
}

Task<> ExpeditionCompleteOverlay::OnCloseButtonClick(bool isLeave) {
    if (isLeave) {
        // The extras are dispatched before the quit is announced, so that they precede whatever
        // its listeners do.
        TryApplyBonus();
        _onQuitSubject.OnNext(Unit{});
    }
    co_await CloseAsync();
}

void ExpeditionCompleteOverlay::TryApplyBonus() {
    // Asked again because the bonus may have run out while the overlay was open.
    if (!_expeditionsService->BonusActive()) return;
    // Only the extras are dispatched, not the gathered amounts they are based on.
    const List<Collectable> extras = BonusExtras(_resources, _expeditionsService->BonusValue());
    _context.Store->Dispatch(
        InventoryUpdated{InventoryType::Character, UpdateType::Add, ResourceSourceType::Upgrade, extras});
}

}  // namespace Borea
